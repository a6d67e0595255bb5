#pragma once
// The preview of the necromancer's next rank in its upgrade panel: the pips of that rank and the
// power the rank gives.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"

namespace dusk {

namespace engine::ui {
class Label;
}
class RankModifiersReference;

class UpgradeNecromancerResultView : public engine::Behaviour {
  public:
    std::string NecromancerID = "battle-necromancer";
    engine::Ref<BagObject> NecromancerBag;  // the inventory's when unset
    engine::Ref<RankModifiersReference> rankModifiers;
    engine::Ref<engine::SceneObject> Ranks;
    engine::Ref<engine::ui::Label> Power;

    std::shared_ptr<dusk::Item> Item() const { return item; }
    void OnTick() override;

  private:
    std::shared_ptr<dusk::Item> item;
};

}  // namespace dusk
