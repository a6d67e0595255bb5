/*
 * Pulses the offer once when it is enabled, then checks ownership late in each tick and switches
 * its own object off once the removal is owned, which leads through OnDisable to the restore entry
 * being shown.
 */
#include "shop/RemoveAdsView.h"

#include "core/audio/AudioManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/SceneObject.h"

namespace dusk {

void RemoveAdsView::OnCreate() { initScale = object().transform().localScale(); }

void RemoveAdsView::OnLateTick() {
    // Once owned the offer hides for good: nothing shows it again.
    if (SettingsManager::RemoveAds()) object().SetActive(false);
}

void RemoveAdsView::OnEnable() {
    if (engine::SceneObject* r = RemoveAdsRestore.get()) r->SetActive(false);
    engine::Tweens::Cancel(pulse);
    pulse = engine::Tweens::ScaleTo(object(), TweenScale, TweenTime)
                .SetEase(TweenEaseTypeUp)
                .OnComplete([this] {
                    // The shrink's id replaces the growth's, so OnDisable can cancel whichever
                    // half is running.
                    pulse = engine::Tweens::ScaleTo(object(), initScale, TweenTime)
                                .SetEase(TweenEaseTypeDown);
                });
    if (AudioManager* a = AudioManager::Instance()) a->PlayEnablePopupSFX();
}

void RemoveAdsView::OnDisable() {
    if (engine::SceneObject* r = RemoveAdsRestore.get()) r->SetActive(true);
    // A pulse cut short would leave the object at an in-between size.
    if (engine::Tweens::Cancel(pulse)) object().transform().SetLocalScale(initScale);
    pulse = 0;
    if (AudioManager* a = AudioManager::Instance()) a->PlayDisablePopupSFX();
}

}  // namespace dusk
