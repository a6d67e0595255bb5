/*
 * Passes toggle changes on as picks in the popup found above it, keyed by Index, and takes its
 * starting state back from that popup. The popup holds the selection; the toggle and the Selected
 * marker only display it. Index must be set before OnStart runs, because the picks are looked up
 * there.
 */
#include "shop/LimitedPurchaseRewardView.h"

#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "inventory/views/RewardView.h"
#include "shop/LimitedPurchasePopupView.h"

namespace dusk {

void LimitedPurchaseRewardView::OnCreate() {
    _purchaseView = object().GetComponentInParent<LimitedPurchasePopupView>(true);
    _rewardView = object().GetComponentInChildren<quest::RewardView>(true);
    if (!Toggle) Toggle = object().GetComponent<engine::ui::Toggle>();
    if (Toggle) Toggle->onValueChanged.Add(this, &LimitedPurchaseRewardView::PressedToggle);
}

void LimitedPurchaseRewardView::OnStart() {
    const bool picked = _purchaseView && _purchaseView->ContainsPurchase(Index);
    if (Toggle) Toggle->SetIsOnWithoutNotify(picked);
    if (Selected) Selected->SetActive(picked);
}

void LimitedPurchaseRewardView::PressedToggle(bool isOn) {
    LimitedPurchasePopupView* popup = _purchaseView.get();
    quest::RewardView* tile = _rewardView.get();
    if (!popup || !tile || !tile->Model()) return;
    // The ContainsPurchase test keeps a repeated "on" from adding the same Index twice; the marker
    // is still refreshed below.
    if (isOn && !popup->ContainsPurchase(Index)) {
        if (popup->IsMaxed()) {
            // Full: the choice stays off.
            if (Toggle) Toggle->SetIsOnWithoutNotify(false);
            return;
        }
        popup->AddPurchase(*tile->Model(), Index);
    } else if (!isOn) {
        popup->RemovePurchase(Index);
    }
    if (Selected) Selected->SetActive(isOn);
}

}  // namespace dusk
