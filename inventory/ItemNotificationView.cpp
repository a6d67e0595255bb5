#include "inventory/ItemNotificationView.h"

#include "engine/SceneObject.h"
#include "inventory/Item.h"

namespace dusk {

void ItemNotificationView::Listen(bool on) {
    if (auto old = listening_.lock())
        old->SeenChanged.Remove(this, &ItemNotificationView::OnSeenChanged);
    listening_.reset();
    if (on && _item) {
        _item->SeenChanged.Add(this, &ItemNotificationView::OnSeenChanged);
        listening_ = _item;
    }
}

void ItemNotificationView::SetItem(std::shared_ptr<Item> item) {
    // A pooled row scrolled on to another item: the one it showed was in view and is left behind.
    if (_item && _item != item && isActiveAndEnabled() && !_item->Seen) {
        Listen(false);
        _item->SetSeen(true, "force");
    }
    _item = std::move(item);
    if (!_item) {
        Listen(false);
        return;
    }
    Listen(true);
    OnSeenChanged();
}

void ItemNotificationView::OnSeenChanged() {
    if (!_item) return;
    if (engine::SceneObject* badge = notification.get()) badge->SetActive(!_item->Seen);
}

void ItemNotificationView::OnEnable() {
    if (!_item) return;
    Listen(true);
    OnSeenChanged();
}

// Out of view: what was shown counts as seen.
void ItemNotificationView::OnDisable() {
    if (!_item) return;
    Listen(false);
    if (!_item->Seen) _item->SetSeen(true, "force");
}

void ItemNotificationView::OnDestroy() { Listen(false); }

}  // namespace dusk
