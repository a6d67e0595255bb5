#pragma once
// The hub of the armory: opens a card's upgrade view, forwards the level-up button's presses,
// and chooses a minion's fodder (the necromancer's is picked in the fodder popup).
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"

namespace dusk {

class ArmoryNecromancerView;
class ArmoryUpgradeView;
class EquipmentView;
class InventoryPooledDataProvider;
class ItemDatabaseObject;
class MinionFodderPopupView;
class UpgradeMinionCardButton;

class ArmoryView : public engine::Behaviour {
  public:
    engine::Ref<ItemDatabaseObject> cardsDatabase, equipmentDatabase;  // the inventory's if unset
    engine::Ref<ArmoryNecromancerView> NecromancerView;
    engine::Ref<ArmoryUpgradeView> UpgradeView;
    engine::Ref<dusk::MinionFodderPopupView> MinionFodderPopupView;
    engine::Ref<dusk::EquipmentView> EquipmentView;
    // Lists the cards bag: a minion's automatic fodder and the fodder popup's list.
    engine::Ref<InventoryPooledDataProvider> MinionFodderDataProvider;

    // Fills the upgrade view with the card and shows it.
    void ShowUpgradeView(std::shared_ptr<Item> item, BagObject* bag);
    void PressedLevelUpMinion();
    // Fills the equipment view with the piece and shows it.
    void ShowEquipmentView(std::shared_ptr<Item> item);
    void PressedMinionFodderCard(std::shared_ptr<Item> item, UpgradeMinionCardButton* source);

    // The level-up buttons' presses handed on (the necromancer's upgrade is not here yet).
    int minionLevelUps = 0;
    int necromancerLevelUps = 0;
    void PressedLevelUpNecromancer();

    void OnStart() override;

  private:
    ItemDatabaseObject* CardsDatabase() const;
};

}  // namespace dusk
