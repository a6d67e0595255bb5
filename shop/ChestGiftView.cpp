/*
 * Drives the gift button and its labels from the controller's state. A click claims at once when a
 * claim is free or ads are removed; otherwise it shows an ad, and onFinishedAd makes the claim.
 * Both ways end in Collect, which raises the event and reveals the gift if the controller counted
 * it. OnTick redraws from the controller, so nothing has to tell the view of a change.
 */
#include "shop/ChestGiftView.h"

#include <fmt/format.h>

#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/GiftView.h"
#include "inventory/ItemObject.h"
#include "inventory/views/RewardView.h"
#include "online/AnalyticsManager.h"
#include "platform/localization/Localization.h"
#include "shop/ChestGiftController.h"

namespace dusk {

using Gift = ChestGiftController;

void ChestGiftView::Collect() {
    // The event is the claim: raised only when the controller will give the gift.
    if (!Gift::CanClaim()) return;
    // The total rises only when OnClaim has added the item, so comparing it across the event tells
    // whether the gift was given.
    const int before = Gift::TotalClaims();
    AnalyticsManager::FreeGiftCollected();
    EventManager::ON_FREE_GIFT_COLLECTED();
    // Only a claim that gave the gift reveals it.
    ChestGiftController* c = Gift::Instance();
    if (!c || !c->Reward || Gift::TotalClaims() == before) return;
    GiftView::Reveal(
        {{std::nullopt, c->Reward->ItemSprite, fmt::format("x{}", c->RewardConfig().amount)}});
}

void ChestGiftView::OnClick() {
    // Nothing to give, or nothing left today: the button does nothing.
    if (!Gift::CanClaim()) return;
    if (Gift::HasFreeClaim() || SettingsManager::RemoveAds()) {
        Collect();
        return;
    }
    // Set before the ad is shown, so its result finds the flag; onFinishedAd ignores a result that
    // arrives without it.
    waitingResult = true;
    // The ad's number for today: with 2 free claims and 3 claims made, 3 - 2 + 1 gives AD:2.
    AdsManager::ShowRewardedAd(
        fmt::format("Chest Gift (AD:{})", Gift::CurrentClaimed() - Gift::Config().FreeClaims + 1));
}

void ChestGiftView::onFinishedAd() {
    if (!waitingResult) return;
    waitingResult = false;
    // Asked again because the day or the bag may have changed while the ad ran.
    if (Gift::CanClaim()) Collect();
}

void ChestGiftView::onFailedAd() { waitingResult = false; }

void ChestGiftView::OnCreate() {
    if (button) button->onClick.Add(this, &ChestGiftView::OnClick);
    AdsManager::AddListeners(finished_, failed_);
}

void ChestGiftView::OnDestroy() { AdsManager::RemoveListeners(finished_, failed_); }

void ChestGiftView::OnStart() {
    if (ChestGiftController* c = Gift::Instance())
        if (rewardView && c->Reward) {
            rewardView->SetModel(c->RewardConfig());
            shownReward_ = true;
        }
}

void ChestGiftView::OnTick() {
    ChestGiftController* c = Gift::Instance();
    // The configuration is read when the controller starts, which may be after this view did.
    if (!shownReward_) OnStart();
    const bool available = Gift::IsAvailable();
    const bool free = Gift::HasFreeClaim();
    const bool hasGift = c && c->Reward;
    if (!available || !hasGift) {
        if (button) button->interactable = false;
        if (Collected) Collected->SetActive(available ? false : true);
    } else if (free) {
        if (button) button->interactable = true;
        if (priceTMP)
            priceTMP->text = platform::Localization::GetTranslation("Shop/Free").value_or("Free");
        if (Collected) Collected->SetActive(false);
    } else {
        if (button) button->interactable = AdsManager::IsReady() || SettingsManager::RemoveAds();
        if (Collected) Collected->SetActive(false);
    }
    if (title) title->text = hasGift ? c->Reward->DisplayName() : std::string();
    if (priceTMP) priceTMP->object().SetActive(free);
    if (adsContainer) adsContainer->SetActive(available && !free);
    // Shows what is left of the limit: 5 allowed and 2 claimed gives "3/5".
    if (countTMP)
        countTMP->text =
            fmt::format("{}/{}", Gift::ClaimLimit() - Gift::CurrentClaimed(), Gift::ClaimLimit());
}

}  // namespace dusk
