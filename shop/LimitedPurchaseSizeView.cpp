/*
 * Scales its object with the toggle and hands Size to the popup only when turned on, so the size
 * being left never calls SetSize.
 */
#include "shop/LimitedPurchaseSizeView.h"

#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace dusk {

void LimitedPurchaseSizeView::OnCreate() {
    if (auto* toggle = object().GetComponent<engine::ui::Toggle>())
        toggle->onValueChanged.Add(this, &LimitedPurchaseSizeView::PressedToggle);
}

void LimitedPurchaseSizeView::PressedToggle(bool isOn) {
    const float s = isOn ? Scale : 1.0f;
    object().transform().SetLocalScale({s, s, 1});
    if (isOn)
        if (LimitedPurchasePopupView* popup = PurchaseView.get()) popup->SetSize(Size);
}

}  // namespace dusk
