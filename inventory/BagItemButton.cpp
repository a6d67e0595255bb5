#include "inventory/BagItemButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "inventory/BagSlot.h"
#include "inventory/ItemNotificationView.h"

namespace dusk {

void BagItemButton::OnCreate() {
    if (!Button) Button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = Button.get()) b->onClick.Add(this, &BagItemButton::PressedButton);
}

void BagItemButton::OnTick() {
    const bool same = Slot && _current ? _current->CompareSlot(*Slot) : !Slot && !_current;
    if (!same) OnSlotDirty();
}

void BagItemButton::OnSlotDirty() {
    if (!Slot) {
        _current.reset();
        return;
    }
    const Item* item = Slot->Item.get();
    auto copy = item ? std::make_shared<Item>(item->ID, item->Index, item->Rank, item->Level)
                     : std::make_shared<Item>();
    _current = std::make_shared<BagSlot>(Slot->ID, std::move(copy), Slot->Amount);
    OnSlotUpdate();
}

void BagItemButton::OnSlotUpdate() {
    if (ItemNotificationView* badge = notificationView.get())
        if (Slot) badge->SetItem(Slot->Item);
}

void BagItemButton::PressedButton() {
    if (Slot && Slot->Item) Slot->Item->SetSeen(true, "pressed");
}

}  // namespace dusk
