/*
 * Switches the tombs badge on and off: the manager's event and the end of the inventory wait both
 * lead to _Update, which asks the manager afresh.
 */
#include "campaign/tombs/TombsNotificationView.h"

#include "campaign/tombs/TombsManager.h"
#include "engine/SceneObject.h"
#include "inventory/InventoryManager.h"

namespace dusk {

void TombsNotificationView::OnCreate() {
    // Hidden until the inventory can say how many tokens there are.
    if (engine::SceneObject* n = notification.get()) n->SetActive(false);
}

void TombsNotificationView::OnStart() {
    if (TombsManager* m = TombsManager::Instance()) {
        m->NotificationChanged.Add(this, &TombsNotificationView::_Update);
        subscribed_ = true;
    }
    StartRoutine(WaitForInventory());
}

engine::Routine<> TombsNotificationView::WaitForInventory() {
    co_await engine::Until([] { return InventoryManager::IsReady(); });
    _Update();
}

// An event that comes before the inventory is ready keeps the badge off, since the token count
// reads 0 then.
void TombsNotificationView::_Update() {
    const TombsManager* m = TombsManager::Instance();
    if (engine::SceneObject* n = notification.get()) n->SetActive(m && m->ShowNotification());
}

void TombsNotificationView::OnDestroy() {
    if (!subscribed_) return;
    // Looked up again because the manager may already be gone.
    if (TombsManager* m = TombsManager::Instance())
        m->NotificationChanged.Remove(this, &TombsNotificationView::_Update);
}

}  // namespace dusk
