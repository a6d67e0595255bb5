/*
 * Writes the token count into a label, first on enabling and again, once the inventory is ready,
 * on each change of the misc bag.
 */
#include "campaign/tombs/TombsTokenView.h"

#include <string>
#include "campaign/tombs/TombsManager.h"
#include "engine/ui/Label.h"
#include "inventory/InventoryManager.h"

namespace dusk {

void TombsTokenView::Redraw() {
    if (engine::ui::Label* l = textLabel.get()) l->text = std::to_string(TombsManager::Tokens());
}

void TombsTokenView::_Update(BagObject&, const BagObject::ItemsEventArgs*) { Redraw(); }

void TombsTokenView::OnEnable() { Redraw(); }

void TombsTokenView::OnStart() { StartRoutine(WaitForInventory()); }

engine::Routine<> TombsTokenView::WaitForInventory() {
    co_await engine::Until([] { return InventoryManager::IsReady(); });
    // Remembered so that OnDestroy detaches from this same bag; it stays null if the wait never
    // finished.
    watched_ = InventoryManager::MiscBag();
    if (watched_) watched_->OnItemsChanged.Add(this, &TombsTokenView::_Update);
    Redraw();
}

void TombsTokenView::OnDestroy() {
    if (watched_) watched_->OnItemsChanged.Remove(this, &TombsTokenView::_Update);
}

}  // namespace dusk
