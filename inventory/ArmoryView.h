#pragma once
// Stand-in for the armory until it is built: it only remembers what its card tiles asked of it.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"

namespace dusk {

class UpgradeMinionCardButton;

class ArmoryView : public engine::Behaviour {
  public:
    std::shared_ptr<Item> upgradeItem;  // the card whose upgrade view was asked for
    engine::Ref<BagObject> upgradeBag;
    engine::Ref<UpgradeMinionCardButton> fodderSource;  // the requirement card last pressed

    void ShowUpgradeView(std::shared_ptr<Item> item, BagObject* bag) {
        upgradeItem = std::move(item);
        upgradeBag = bag;
    }
    void PressedMinionFodderCard(std::shared_ptr<Item> item, UpgradeMinionCardButton* source);

    // The level-up buttons' presses, counted until the armory levels anything up.
    int minionLevelUps = 0;
    int necromancerLevelUps = 0;
    void PressedLevelUpMinion() { ++minionLevelUps; }
    void PressedLevelUpNecromancer() { ++necromancerLevelUps; }
};

}  // namespace dusk
