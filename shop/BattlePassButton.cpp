/*
 * Waits for network time, then mirrors the battle pass manager's state on the main screen.
 * TierUpdated refreshes the numbers at once, while OnTick catches experience gained without a tier
 * change and picks which mark to show. The pass screen is reached through PassPopup, and its
 * filling can run on this button's routines.
 */
#include "shop/BattlePassButton.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/time/DateTimeManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "shop/BattlePassManager.h"
#include "shop/BattlePassPopupView.h"

namespace dusk::battle_pass {

void BattlePassButton::OnCreate() {
    Behaviour::OnCreate();
    // Kept before the first UpdateProgress, which overwrites the label and with it the format.
    if (ProgressText) _progressTextString = ProgressText->text;
    BattlePassManager::TierUpdated.Add(this, &BattlePassButton::OnTierSkipped);
}

void BattlePassButton::OnDestroy() {
    BattlePassManager::TierUpdated.Remove(this, &BattlePassButton::OnTierSkipped);
    Behaviour::OnDestroy();
}

void BattlePassButton::OnStart() {
    Behaviour::OnStart();
    StartRoutine(Begin(), "Begin");
}

engine::Routine<> BattlePassButton::Begin() {
    while (!DateTimeManager::IsReady()) co_await engine::NextFrame();
    // Asked before the season check, so past rewards are offered even when no season is running
    // and the button hides.
    BattlePassManager::UnclaimedRewards();
    if (!BattlePassManager::Season()) {
        object().SetActive(false);
        co_return;
    }
    _started = true;
    UpdateProgress();
}

void BattlePassButton::Initialize() {
    // The screen is filled while it is still hidden, on this button's routines.
    if (BattlePassPopupView* popup = PassPopup())
        if (!popup->initialized()) StartRoutine(popup->Initialize(*this), "InitializePopup");
}

BattlePassPopupView* BattlePassButton::PassPopup() const {
    engine::SceneObject* o = BattlePassPopup.get();
    return o ? o->GetComponent<BattlePassPopupView>() : nullptr;
}

void BattlePassButton::UpdateProgress() {
    const int exp = BattlePassManager::CurrentExp();
    const int next = BattlePassManager::NextExp();
    const int tier = BattlePassManager::CurrentTier();
    // Remembered so that OnTick rewrites the texts only when one of the two has changed.
    _shownExp = exp;
    _shownTier = tier;
    if (ProgressSlider) {
        ProgressSlider->maxValue = static_cast<float>(next);
        ProgressSlider->SetValueWithoutNotify(static_cast<float>(exp));
    }
    if (ProgressText) {
        // The format is designer text known only at run time, so a bad placeholder throws here.
        // With "{0}/{1}", 12 and 50 give "12/50", the same form as the fallback.
        try {
            ProgressText->text = fmt::format(fmt::runtime(_progressTextString), exp, next);
        } catch (const fmt::format_error& e) {
            engine::Log::Warning("BattlePassButton: progress text \"{}\" ({})", _progressTextString,
                                 e.what());
            ProgressText->text = fmt::format("{}/{}", exp, next);
        }
    }
    if (TierText) TierText->text = fmt::format("{}", tier);
}

void BattlePassButton::PressedButton() {
    // The pass screen, premium or not: its track is where rewards are claimed.
    if (BattlePassPopupView* popup = PassPopup())
        popup->Show();
    else if (BattlePassPopup)
        BattlePassPopup->SetActive(true);
}

void BattlePassButton::OnTick() {
    if (!_started) return;
    // Kills add experience without a tier change: the numbers follow them too.
    if (BattlePassManager::CurrentExp() != _shownExp ||
        BattlePassManager::CurrentTier() != _shownTier)
        UpdateProgress();
    // At most one of the three marks is on, and a waiting reward wins: at the last tier with a
    // reward left, Claim shows and Max stays off.
    const bool r = BattlePassManager::RewardAvailable();
    const bool m = BattlePassManager::ReachedMaxTier();
    if (Progress) Progress->SetActive(!r && !m);
    if (Claim) Claim->SetActive(r);
    if (Max) Max->SetActive(m && !r);
}

}  // namespace dusk::battle_pass
