// The quick-upgrade row's cards: QuickUpgradeMinionCardButton and QuickUpgradeMinionResultButton.
#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/QuickUpgradeManager.h"
#include "inventory/QuickUpgradeMinionCardButton.h"
#include "inventory/QuickUpgradeMinionResultButton.h"
#include "inventory/QuickUpgradePooledView.h"
#include "inventory/QuickUpgradePopupView.h"
#include "inventory/QuickUpgradeView.h"

namespace dusk {

namespace {

// Null when the row is unset, has no entry or its entry has no item. The entry keeps ownership of
// the item.
const Item* RowItem(const engine::Ref<QuickUpgradePooledView>& row) {
    const QuickUpgradePooledData* entry = row ? row->Entry() : nullptr;
    return entry ? entry->Item.get() : nullptr;
}

}  // namespace

// Looks up the bag the last scan reserved for the row's card, null if there is none. The manager
// owns the bag and drops it when the next scan starts, so fetch it again for each use instead of
// storing it.
BagObject* QuickUpgradeMinionCardButton::FodderBag() const {
    const Item* item = RowItem(row);
    if (!item) return nullptr;
    const auto& fodder = QuickUpgradeManager::Fodder();
    auto it = fodder.find(item->ID);
    return it == fodder.end() ? nullptr : it->second.get();
}

void QuickUpgradeMinionCardButton::OnValidate() {
    MinionCardButton::OnValidate();
    FillLabel(Amount, object(), "Amount");
}

void QuickUpgradeMinionCardButton::OnCreate() {
    MinionCardButton::OnCreate();
    if (!row) row = object().GetComponentInParent<QuickUpgradePooledView>(true);
    if (!popup) popup = object().GetComponentInParent<QuickUpgradePopupView>(true);
}

void QuickUpgradeMinionCardButton::OnTick() {
    MinionCardButton::OnTick();
    const Item* item = RowItem(row);
    const BagObject* fodder = FodderBag();
    int count = 0;
    // A slot counts once whatever its amount, and only if its item has the rank of the row's card.
    // The scan adds each card with amount 1.
    if (item && fodder)
        for (const auto& s : fodder->Slots()) count += s->Item->Rank == item->Rank && s->Amount > 0;
    // The amount of this button's own slot is the number of cards needed. With 2 matching cards
    // and an amount of 3 the label reads "2/3" and the button is not ready.
    const int needed = Slot ? Slot->Amount : 0;
    if (engine::ui::Label* label = Amount.get()) label->text = fmt::format("{}/{}", count, needed);
    IsReady = count >= needed;
}

void QuickUpgradeMinionCardButton::PressedButton() {
    MinionCardButton::PressedButton();
    FodderSelectionPopupView* selection = popup ? popup->FodderSelectionPopupView.get() : nullptr;
    if (!selection) return;
    if (auto* provider = selection->GetComponent<InventoryPooledDataProvider>()) {
        // The bag has to be set before the update, so that the list is built from this card's
        // fodder.
        provider->SetBag(FodderBag());
        provider->UpdateData(false);
    }
    // A row of the popup, when it has one, shows the card these cards serve.
    const QuickUpgradePooledData* entry = row ? row->Entry() : nullptr;
    if (auto* served = selection->object().GetComponentInChildren<QuickUpgradeView>(true);
        served && entry && entry->Item)
        served->SetData(entry->Item);
    selection->Show();
}

// Judges by the list the last OnTick collected, and is true while that list is empty.
bool QuickUpgradeMinionResultButton::IsReady() const {
    for (const auto* r : requirements)
        if (!r->IsReady) return false;
    return true;
}

void QuickUpgradeMinionResultButton::OnCreate() {
    MinionCardButton::OnCreate();
    if (!Toggle) Toggle = GetComponent<engine::ui::Toggle>();
    if (!row) row = object().GetComponentInParent<QuickUpgradePooledView>(true);
    if (engine::ui::Toggle* t = Toggle.get())
        t->onValueChanged.Add(this, &QuickUpgradeMinionResultButton::OnValueChanged);
}

void QuickUpgradeMinionResultButton::OnTick() {
    MinionCardButton::OnTick();
    // Collected anew each tick, so buttons added to or removed from the row are noticed and old
    // pointers are not kept.
    requirements.clear();
    if (engine::SceneObject* area = row ? row->Requirements.get() : nullptr)
        requirements = area->GetComponentsInChildren<QuickUpgradeMinionCardButton>();
    const QuickUpgradePooledData* entry = row ? row->Entry() : nullptr;
    if (engine::ui::Toggle* t = Toggle.get(); t && !requirements.empty())
        t->SetIsOnWithoutNotify(entry && entry->Enabled && IsReady());
}

void QuickUpgradeMinionResultButton::PressedButton() {
    MinionCardButton::PressedButton();
    // SetIsOn, unlike the call in OnTick, is meant to notify: OnValueChanged then stores the new
    // value in the entry, which the next tick reads back.
    if (engine::ui::Toggle* t = Toggle.get(); t && IsReady()) t->SetIsOn(!t->isOn());
}

void QuickUpgradeMinionResultButton::OnValueChanged(bool value) {
    QuickUpgradePooledData* entry = row ? row->Entry() : nullptr;
    if (IsReady() && entry) entry->Enabled = value;
}

}  // namespace dusk
