#include "inventory/BagNotificationView.h"

#include "core/events/EventManager.h"
#include "engine/SceneObject.h"
#include "inventory/BagObject.h"

namespace dusk {

bool BagNotificationView::ShouldNotify() const {
    for (const auto& bag : bags)
        if (bag)
            for (const auto& item : bag->Items())
                if (!item->Seen) return true;
    return false;
}

void BagNotificationView::_Update() {
    if (engine::SceneObject* badge = notification.get()) badge->SetActive(ShouldNotify());
}

void BagNotificationView::OnSeenChanged(const EventSender& /*sender*/) { _Update(); }

void BagNotificationView::OnEnable() {
    _Update();
    EventManager::ITEM_SEEN.Remove(this, &BagNotificationView::OnSeenChanged);
    EventManager::ITEM_SEEN.Add(this, &BagNotificationView::OnSeenChanged);
}

// Bags may have been loaded since the badge was enabled.
void BagNotificationView::OnStart() { _Update(); }

void BagNotificationView::OnDisable() {
    EventManager::ITEM_SEEN.Remove(this, &BagNotificationView::OnSeenChanged);
}

}  // namespace dusk
