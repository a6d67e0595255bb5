#include "inventory/BagToggleNotificationView.h"

#include "engine/ui/Toggle.h"

namespace dusk {

bool BagToggleNotificationView::ShouldNotify() const {
    if (toggle && toggle->isOn()) return false;
    return BagNotificationView::ShouldNotify();
}

void BagToggleNotificationView::ToggleChanged(bool /*isOn*/) { _Update(); }

void BagToggleNotificationView::OnEnable() {
    BagNotificationView::OnEnable();
    if (engine::ui::Toggle* t = toggle.get()) {
        t->onValueChanged.Remove(this, &BagToggleNotificationView::ToggleChanged);
        t->onValueChanged.Add(this, &BagToggleNotificationView::ToggleChanged);
    }
}

void BagToggleNotificationView::OnDisable() {
    BagNotificationView::OnDisable();
    if (engine::ui::Toggle* t = toggle.get())
        t->onValueChanged.Remove(this, &BagToggleNotificationView::ToggleChanged);
}

}  // namespace dusk
