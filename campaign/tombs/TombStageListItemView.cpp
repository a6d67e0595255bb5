/*
 * Shows one tomb and runs two flows on it. Init stores the view model and _Update redraws from it;
 * a tomb that was just cleared then goes through Animate, Punch and ScaleDown, where the reward is
 * collected. Pressing the button leads to Challenge, which opens the tomb when a token is held and
 * otherwise offers one, by ad or directly when ads are removed. OnTick decides each frame whether
 * the button reacts, from the model, animating and cooldown.
 */
#include "campaign/tombs/TombStageListItemView.h"

#include <string>

#include "campaign/tombs/TombsManager.h"
#include "core/settings/SettingsManager.h"
#include "core/text/Label_i2L.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/InventoryTexts.h"
#include "inventory/views/RewardView.h"
#include "online/AnalyticsManager.h"
#include "ui/GUIManager.h"
#include "ui/StyleGuide.h"

namespace dusk {

void TombStageListItemView::Init(TombStageListItemViewModel viewModel) {
    model = std::move(viewModel);
    _Update();
}

// Runs again on each Init, so old enemy rows and click handlers are removed before new ones are
// added; otherwise they would pile up.
void TombStageListItemView::_Update() {
    if (engine::SceneObject* container = enemyContainer.get())
        for (engine::SceneObject* child : container->children()) engine::Engine::Destroy(*child);
    if (quest::RewardView* r = rewardView.get()) r->SetModel(model.reward);
    if (engine::ui::Label* t = Title.get())
        t->text = InventoryTexts::Term("LevelNames/Tomb", {{"index", std::to_string(model.stage)}});
    if (engine::SceneObject* container = enemyContainer.get(); container && enemyRowTemplate) {
        const size_t n = model.enemyPreviews.size();
        for (size_t i = 0; i < n; ++i) {
            engine::SceneObject& row = enemyRowTemplate.Instantiate(container);
            row.SetAsFirstSibling();
            auto* image = row.GetComponentInChildren<engine::ui::Image>(true);
            if (!image) continue;
            image->SetSprite(model.enemyPreviews[i]);
            if (n > 1) {
                // Several enemies are staggered in height: with three, rows 0 and 2 sit at 0.6 and
                // row 1 at 0.4. A single enemy keeps the template's anchors.
                const engine::Vec2 anchor{0.5f, i % 2 == 0 ? 0.6f : 0.4f};
                engine::ui::RectTransform& rect = engine::ui::RectOf(image->object());
                rect.anchorMin = anchor;
                rect.anchorMax = anchor;
            }
        }
    }
    if (engine::SceneObject* c = cleared.get()) c->SetActive(model.cleared);
    if (engine::ui::Button* b = button.get()) {
        b->onClick.Clear();
        b->onClick.Add(this, &TombStageListItemView::Challenge);
    }
    if (model.justCleared) Animate();
}

void TombStageListItemView::OnTick() {
    // The model starts out locked, so an item that has not been through Init cannot be pressed.
    const bool playable = !model.cleared && !model.locked;
    if (playable) {
        const TombsManager* m = TombsManager::Instance();
        // While any cleared tomb still waits in JustCleared, the cooldown is held at 1 second and
        // the highlight restarted each frame. Once that list is empty both run out together, and
        // only then does the button react.
        if (m && !m->JustCleared().empty()) {
            cooldown = 1;
            Flash();
        } else if (cooldown > 0) {
            cooldown -= engine::Time::unscaledDelta();
        }
    }
    // During the animation the button stays interactable, but Challenge ignores the press.
    if (engine::ui::Button* b = button.get())
        b->interactable = animating || (cooldown <= 0 && playable);
}

// Lights the highlight fully and fades it out over cooldown seconds, which is why OnTick sets
// cooldown before calling. Earlier tweens are cancelled first, or an older fade would keep writing
// the same colour.
void TombStageListItemView::Flash() {
    engine::ui::Image* image = interaction.get();
    if (!image) return;
    engine::Tweens::CancelAll(image->object());
    engine::Color lit = image->color;
    lit.a = 1;
    image->color = lit;
    engine::Color out = lit;
    out.a = 0;
    AddTweenID(false,
               engine::Tweens::Value(&image->object(), lit, out, cooldown,
                                     [i = engine::Ref<engine::ui::Image>(image)](engine::Color c) {
                                         if (i) i->color = c;
                                     })
                   .SetUnscaled());
}

void TombStageListItemView::Animate() {
    animating = true;
    StartRoutine(AnimateRoutine());
}

// Hides the cleared mark, waits one frame and starts the scale tween. The later steps are chained
// through completion callbacks, each checking its Ref in case the item is gone by then.
engine::Routine<> TombStageListItemView::AnimateRoutine() {
    if (engine::SceneObject* c = cleared.get()) c->SetActive(false);
    co_await engine::NextFrame();
    AddTweenID(false, engine::Tweens::ScaleTo(object(), amount, time)
                          .SetEase(easeType)
                          .SetUnscaled()
                          .OnComplete([self = engine::Ref<TombStageListItemView>(this)] {
                              if (self) self->Punch();
                          }));
}

void TombStageListItemView::Punch() {
    // The shake starts from full size, whatever scale the last tween left behind.
    object().transform().SetLocalScale({1, 1, 1});
    AddTweenID(false, engine::Tweens::ShakeScale(object(), amount1, time1)
                          .SetUnscaled()
                          .OnComplete([self = engine::Ref<TombStageListItemView>(this)] {
                              if (self) self->ScaleDown();
                          }));
}

void TombStageListItemView::ScaleDown() {
    object().transform().SetLocalScale({1, 1, 1});
    if (engine::SceneObject* c = cleared.get()) c->SetActive(true);
    // Collected before it is paid, so a second showing never pays it again.
    if (TombsManager::CollectReward(model.stage, model.reward)) model.justCleared = false;
    animating = false;
    Flash();
}

void TombStageListItemView::Challenge() {
    if (animating) return;
    if (TombsManager::Tokens() > 0) {
        if (model.Challenge) model.Challenge();
        return;
    }
    const std::string token = StyleGuide::CurrencyIconString(CurrencyType::TombsToken, 150);
    if (!TombsManager::AllowAds()) {
        GUIManager::ShowNotice("UnlockNow", "OutOfCurrencyForTodayComeBack", {{"icon", token}});
        return;
    }
    const bool removeAds = SettingsManager::RemoveAds();
    GUIManager::ShowQuestion(
        {.titleKey = "UnlockNow",
         .questionKey =
             removeAds ? "OutOfCurrencyForTodayComeBack" : "OutOfCurrencyForTodayWatchAd",
         .yesKey = removeAds ? "ClaimSprite" : "WatchAd",
         .noKey = "NotNow",
         .answer =
             [self = engine::Ref<TombStageListItemView>(this), removeAds](bool yes) {
                 if (!yes || !self) return;
                 if (removeAds) {
                     self->WatchAdComplete();
                     AnalyticsManager::Event("tombs_remove_ads");
                     return;
                 }
                 // Listeners and flag are set before the ad is requested, so a result that arrives
                 // at once is still handled.
                 AdsManager::AddListeners(self->finished_, self->failed_);
                 self->waitingResult = true;
                 AdsManager::ShowRewardedAd("tombs");
             },
         .centered = true,
         .questionReplaceKeys = TextReplace::KeyValuePairs{{"icon", token}},
         .yesReplaceKeys =
             TextReplace::KeyValuePairs{{"icon", removeAds ? token : "<sprite name=icon_ad>"}}});
}

void TombStageListItemView::RemoveAdListeners() { AdsManager::RemoveListeners(finished_, failed_); }

void TombStageListItemView::OnFinishedAd() {
    RemoveAdListeners();
    // The flag is dropped before the token is given, so a repeated finish event cannot grant a
    // second one.
    if (!waitingResult) return;
    waitingResult = false;
    WatchAdComplete();
}

void TombStageListItemView::OnFailedAd() {
    RemoveAdListeners();
    waitingResult = false;
}

void TombStageListItemView::WatchAdComplete() {
    if (TombsManager* m = TombsManager::Instance()) m->AddTokens(1);
    if (model.Challenge) model.Challenge();
    TombsManager::FreeCharge();
}

// The handlers are members bound to this item, so they are unregistered before it goes away.
void TombStageListItemView::OnDestroy() {
    RemoveAdListeners();
    TweeningBehaviour::OnDestroy();
}

}  // namespace dusk
