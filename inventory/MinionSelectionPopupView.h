#pragma once
// The popup of a selection chest: one card of each minion the chest offers (those that can
// reach its rank), one of which the player takes; taking it uses up one chest.
#include "inventory/BagSlotPopup.h"

namespace dusk {

namespace engine::ui {
class Button;
class Label;
class ToggleGroup;
}  // namespace engine::ui
class ChestObject;
class InventoryView;

class MinionSelectionPopupView : public BagSlotPopup {
  public:
    engine::Ref<engine::ui::Button> SummonButton;
    engine::Ref<engine::ui::Label> SummonButtonText;
    engine::Ref<engine::ui::ToggleGroup> ToggleGroup;  // found among the children when unset
    engine::Ref<dusk::InventoryView> inventoryView;    // found among the parents

    // Fills the selection bag with the chest's choices.
    void SetData(std::shared_ptr<BagSlot> slot, BagObject* chestsBag);
    void PressedSummon();
    // The card the player took, kept apart from the toggles: a pooled list reuses the chosen
    // card's cell for another card once it scrolls away.
    void Choose(std::shared_ptr<BagSlot> card) { chosen_ = std::move(card); }
    const std::shared_ptr<BagSlot>& Chosen() const { return chosen_; }
    bool IsBagFull() const;

    void OnCreate() override;
    void OnDisable() override;
    void OnTick() override;
    void OnLateTick() override;

  private:
    const ChestObject* itemObject = nullptr;
    std::shared_ptr<BagSlot> chosen_;
    bool AnyChosen() const;
};

}  // namespace dusk
