#pragma once
// A size toggle of the limited-offer popup: turned on it grows to Scale and selects its size;
// turned off it returns to its own size.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "shop/LimitedPurchasePopupView.h"

namespace dusk {

class LimitedPurchaseSizeView : public engine::Behaviour {
  public:
    LimitedPurchasePopupView::PurchaseSize Size = LimitedPurchasePopupView::PurchaseSize::Small;
    float Scale = 1.2f;
    engine::Ref<LimitedPurchasePopupView> PurchaseView;

    void PressedToggle(bool isOn);
    void OnCreate() override;
};

}  // namespace dusk
