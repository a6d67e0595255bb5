// The faces of the list cells (MinionCardPooledView, MinionFragmentPooledView, ChestPooledView,
// MiscPooledView): the base takes the entry, then the face draws.
#include "inventory/BagSlot.h"
#include "inventory/ChestPooledView.h"
#include "inventory/MinionCardPooledView.h"
#include "inventory/MinionFragmentPooledView.h"
#include "inventory/MiscPooledView.h"

namespace dusk {

void MinionCardPooledView::SetData(std::shared_ptr<ListEntry> data) {
    InventoryPooledView::SetData(std::move(data));
    if (auto slot = Slot()) DrawCard(*slot);
}

void MinionFragmentPooledView::SetData(std::shared_ptr<ListEntry> data) {
    InventoryPooledView::SetData(std::move(data));
    if (auto slot = Slot()) ItemObject = DrawFragment(*slot);
}

void ChestPooledView::SetData(std::shared_ptr<ListEntry> data) {
    InventoryPooledView::SetData(std::move(data));
    if (auto slot = Slot()) DrawChest(*slot);
}

void MiscPooledView::SetData(std::shared_ptr<ListEntry> data) {
    InventoryPooledView::SetData(std::move(data));
    if (auto slot = Slot()) DrawMisc(*slot, true);
}

}  // namespace dusk
