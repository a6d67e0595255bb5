/*
 * Offers the minions of a selection chest as cards and trades one chest for the card chosen.
 * SetData fills the shared selection bag, and the choice then arrives through Choose or as an
 * active toggle. The two tick methods keep the summon button and its text in step with that
 * choice. PressedSummon checks for room, finds the chosen card, removes the chest and only then
 * grants the reward. Disabling the popup empties the selection bag again.
 */
#include "inventory/MinionSelectionPopupView.h"

#include <string_view>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagItemButton.h"
#include "inventory/ChestObject.h"
#include "inventory/IMinionModels.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledView.h"
#include "inventory/InventoryView.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/Minion.h"
#include "inventory/MinionCardObject.h"
#include "inventory/RewardPopupView.h"
#include "platform/localization/Localization.h"
#include "ui/GUIManager.h"

namespace dusk {

namespace {

std::string L(std::string_view term) {
    return platform::Localization::GetTranslation(term).value_or(std::string(term));
}

// The card a choice toggle stands for: the slot of the tile or list cell it sits on.
std::shared_ptr<BagSlot> SlotOf(const engine::ui::Toggle& toggle) {
    // A toggle on neither kind of view gives null, and PressedSummon then moves on to the next
    // active toggle.
    if (auto* tile = toggle.object().GetComponent<BagItemButton>()) return tile->Slot;
    if (auto* cell = toggle.object().GetComponent<InventoryPooledView>()) return cell->Slot();
    return nullptr;
}

}  // namespace

void MinionSelectionPopupView::OnCreate() {
    BagSlotPopup::OnCreate();
    if (!ToggleGroup) ToggleGroup = object().GetComponentInChildren<engine::ui::ToggleGroup>(true);
    if (!inventoryView) inventoryView = object().GetComponentInParent<dusk::InventoryView>(true);
    if (engine::ui::Button* b = SummonButton.get())
        b->onClick.Add(this, &MinionSelectionPopupView::PressedSummon);
}

void MinionSelectionPopupView::SetData(std::shared_ptr<BagSlot> slot, BagObject* chestsBag) {
    // The slot is moved away here, so the code below reads the member Slot instead of the
    // parameter.
    BagSlotPopup::SetData(std::move(slot), chestsBag);
    itemObject = nullptr;
    chosen_.reset();
    BagObject* selection = InventoryManager::SelectionBag();
    const ItemDatabaseObject* chests = InventoryManager::ChestsDatabase();
    const ItemDatabaseObject* cards = InventoryManager::CardsDatabase();
    if (!Slot || !Slot->Item || !selection || !chests || !cards) return;
    itemObject = dynamic_cast<const ChestObject*>(chests->GetItem(Slot->Item->Index));
    // Choices left from an earlier chest are dropped first, so that they do not mix with this
    // one's.
    selection->Clear();
    const Item& chest = *Slot->Item;
    const auto& lookup = InventoryManager::CardsLookup();
    for (GeneratorType type : chest.MinionsAvailable) {
        // A minion that cannot reach the chest's rank is not offered.
        if (IMinionModels::Get().MinionData(type, chest.Rank, chest.Level).maxRank < chest.Rank)
            continue;
        // A type without a card in the lookup is skipped. The others are offered at the chest's
        // own rank and level, the same two values PressedSummon grants.
        auto card = lookup.find(type);
        if (card == lookup.end()) continue;
        selection->AddItem(cards->GetItem(card->second)->CreateItem(chest.Rank, chest.Level), 1,
                           false);
    }
}

bool MinionSelectionPopupView::IsBagFull() const {
    const BagObject* bag = InventoryManager::CardsBag();
    // A missing cards bag counts as not full, and a bag holding more than its size counts as full.
    return bag && bag->Count() >= bag->Size();
}

bool MinionSelectionPopupView::AnyChosen() const {
    return chosen_ || (ToggleGroup && ToggleGroup->AnyTogglesOn());
}

void MinionSelectionPopupView::OnTick() {
    if (engine::ui::Button* b = SummonButton.get()) b->interactable = AnyChosen();
}

void MinionSelectionPopupView::OnLateTick() {
    engine::ui::Label* label = SummonButtonText.get();
    if (!label) return;
    // The full-bag text waits until a card is chosen. The button stays pressable then, because
    // pressing it is what opens the dialog for a bigger bag.
    label->text = L(AnyChosen() && IsBagFull() ? "Title/FullBag" : "Common/Summon");
}

void MinionSelectionPopupView::PressedSummon() {
    // This comes before anything is taken, so a full bag costs no chest. The callback holds a Ref
    // and tests it, since the popup may be gone by the time the dialog answers.
    if (IsBagFull()) {
        GUIManager::IncreaseBagSizeDialog([popup = engine::Ref<MinionSelectionPopupView>(this)] {
            if (!popup) return;
            popup->Hide();
            if (dusk::InventoryView* screen = popup->inventoryView.get())
                screen->object().SetActive(false);
        });
        return;
    }
    BagObject* chests = Bag.get();
    const ItemDatabaseObject* cards = InventoryManager::CardsDatabase();
    if (!chests || !Slot || !Slot->Item || !cards) return;
    // A card given through Choose wins over the toggles; otherwise the first active toggle that
    // yields a slot decides.
    std::shared_ptr<BagSlot> chosen = chosen_;
    if (!chosen && ToggleGroup)
        for (engine::ui::Toggle* t : ToggleGroup->ActiveToggles())
            if ((chosen = SlotOf(*t))) break;
    if (!chosen || !chosen->Item) return;
    const auto* card = dynamic_cast<const MinionCardObject*>(cards->GetItem(chosen->Item->Index));
    // Copied out before the chest is removed, so the reward does not depend on what RemoveItem
    // does to the slot.
    const int rank = Slot->Item->Rank, level = Slot->Item->Level;
    // The chest is used up first: a chest that is gone grants nothing.
    if (!card || !chests->RemoveItem(Slot->Item, 1, false)) return;
    if (InventoryManager::AddCardReward(card->GeneratorType, rank, level))
        if (dusk::InventoryView* screen = inventoryView.get())
            if (RewardPopupView* reward = screen->RewardPopupView.get()) {
                reward->IsPreview = true;  // one chosen card: shown whole, not in the list
                reward->Tick();
            }
    Hide();
}

// The selection bag is shared through InventoryManager, so it is emptied here along with the
// choice, and the next opening starts with neither.
void MinionSelectionPopupView::OnDisable() {
    BagSlotPopup::OnDisable();
    chosen_.reset();
    if (BagObject* selection = InventoryManager::SelectionBag()) selection->Clear();
}

}  // namespace dusk
