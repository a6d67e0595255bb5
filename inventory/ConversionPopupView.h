#pragma once
// The conversion dialog: shown while the staging bags hold anything, it lists the old minions
// (all but the battle necromancer) and shows the four gear pictures of the current tiers. Its
// close moves the staged items into the inventory, writes the inventory to disk, and only then
// wipes the old levels, generators and gear tiers, so a kill during the close loses nothing.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Image;
}
}  // namespace dusk::engine

namespace dusk {

class BagObject;

class ConversionPopupView : public engine::Behaviour {
  public:
    engine::Ref<BagObject> FragmentsBag, MiscBag, EquipmentBag;
    // Gear pictures by tier minus 1.
    std::vector<std::string> HeadSprites, BodySprites, StaffSprites, OffHandSprites;
    // The prefab of one minion row (its root carries a ProgressConversionMinion).
    std::string MinionTemplate;
    engine::Ref<engine::SceneObject> Popup;
    engine::Ref<engine::SceneObject> MinionsContent;
    engine::Ref<engine::ui::Image> Head, Body, Staff, OffHand;

    void PressedClose();
    // Staged items in the three bags together.
    int StagedCount() const;

    void OnTick() override;

  private:
    void BuildMinionList();
};

}  // namespace dusk
