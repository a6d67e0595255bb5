#pragma once
// Turns the fragments of a bag slot into minion cards: a chosen number of summons, each taking
// its fragments before its card comes; a removal that fails stops the summons there.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "inventory/BagSlotPopup.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class AmountInputController;
class InventoryView;
class ItemDatabaseObject;
class MinionFragmentObject;

class SummonPopupView : public BagSlotPopup {
  public:
    engine::Ref<ItemDatabaseObject> database;  // the fragments database; the inventory's when unset
    engine::Ref<engine::SceneObject> Preview;
    engine::Ref<engine::ui::Label> Title, Description;
    engine::Ref<AmountInputController> Input;
    engine::Ref<engine::ui::Button> Summon;
    engine::Ref<engine::ui::Label> SummonText;
    std::string PreviewTemplate = "Inventory/PreviewMinionFragmentButton";
    const MinionFragmentObject* itemObject = nullptr;
    std::string titleString, descriptionString, summonButtonString;
    engine::Ref<InventoryView> inventoryView;

    void SetData(std::shared_ptr<BagSlot> slot, BagObject* bag);
    bool IsBagFull(int amount) const;
    void PressedSummon();
    void ClearPreview();
    // The fragments one summon takes.
    int Requirement() const;

    void OnValidate();
    void OnCreate() override;
    void OnEnable() override;
    void OnTick() override;
    void OnDisable() override;

  private:
    engine::Routine<> AddCards(int summons);
};

}  // namespace dusk
