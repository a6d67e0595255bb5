#pragma once
// The rank path of the card in the upgrade view: one row per rank step up to its maximum rank,
// each with the step's requirement cards and the card at the rank it reaches. Nothing in it can
// be pressed.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "ui/Popup.h"

namespace dusk {

namespace engine::ui {
class Label;
}
class ArmoryUpgradeView;

class RankUpPopupView : public Popup {
  public:
    engine::Ref<engine::ui::Label> Name, Level;
    engine::Ref<engine::SceneObject> Requirements;  // the rows' parent
    // Prefabs: a row with two children (requirements, result) and the two card tiles.
    std::string CombinationTemplate;
    std::string UpgradeMinionCardTemplate = "Inventory/UpgradeMinionCardButton";
    std::string UpgradeMinionResultTemplate = "Inventory/UpgradeMinionResultButton";
    engine::Ref<engine::SceneObject> Types, Zombie, Skeletal, Ethereal, Vampiric, Ranks;
    engine::Ref<ArmoryUpgradeView> armoryUpgrade;  // found among the parents when unset

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override;

  private:
    std::vector<std::unique_ptr<BagObject>> rowBags;
};

}  // namespace dusk
