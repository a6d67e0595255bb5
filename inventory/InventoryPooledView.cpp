/*
 * Binds a list cell to its bag slot: SetData checks and stores the entry and passes its item to
 * the badge, and a press marks that item seen.
 */
#include "inventory/InventoryPooledView.h"

#include <typeinfo>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "inventory/InventoryPooledData.h"
#include "inventory/ItemNotificationView.h"

namespace dusk {

std::shared_ptr<BagSlot> InventoryPooledView::Slot() const {
    auto* entry = dynamic_cast<const InventoryPooledData*>(Data.get());
    if (Data && !entry) throw std::bad_cast();
    return entry ? entry->Slot : nullptr;
}

void InventoryPooledView::SetData(std::shared_ptr<ListEntry> data) {
    // Checked before the base stores anything, so a refused entry leaves the old one in place.
    // Null is refused too, since its cast is also null.
    if (!dynamic_cast<const InventoryPooledData*>(data.get())) throw std::bad_cast();
    ListRowView::SetData(std::move(data));
    if (ItemNotificationView* badge = notificationView.get())
        if (auto slot = Slot()) badge->SetItem(slot->Item);
}

void InventoryPooledView::PressedButton() {
    if (auto slot = Slot(); slot && slot->Item) slot->Item->SetSeen(true, "pressed");
}

void InventoryPooledView::OnCreate() {
    if (!Button) Button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = Button.get())
        b->onClick.Add(this, &InventoryPooledView::PressedButton);
}

}  // namespace dusk
