/*
 * Builds the pass screen's rows once and then keeps its bar, labels, lock row and scroll position
 * in step with the manager. Initialize may be started by the button while the screen is hidden or
 * by StartUp on its first showing, and its flags let only one of them fill the rows. After that,
 * TierUpdated refreshes the screen and each enabling scrolls to the current tier. Several steps
 * call Hide when no season is running.
 */
#include "shop/BattlePassPopupView.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/text/Label_i2L.h"
#include "core/text/NumberFilter.h"
#include "core/text/TextReplace.h"
#include "core/time/DateTimeManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "platform/localization/Localization.h"
#include "shop/BattlePassManager.h"
#include "shop/BattlePassTierLockView.h"
#include "shop/BattlePassTierView.h"

namespace dusk::battle_pass {

namespace {

// Turns a season title into a translation key, so "Dark Moon" becomes "DarkMoon". Only the space
// character is dropped.
std::string RemoveSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

std::string BattlePassPopupView::Countdown() {
    const Ticks left = DateTimeManager::ResetTimeMonthly() - DateTimeManager::UtcNow();
    // Held at zero, so a reset time that has just passed does not give a negative duration.
    return NumberFilter::Duration(platform::TimeSpan{std::max(left, Ticks{0}).count()}, 3);
}

void BattlePassPopupView::OnCreate() {
    Popup::OnCreate();
    BattlePassManager::TierUpdated.Add(this, &BattlePassPopupView::OnTierUpdated);
}

void BattlePassPopupView::OnDestroy() {
    // The event is static and outlives this view, so the handler must not stay behind.
    BattlePassManager::TierUpdated.Remove(this, &BattlePassPopupView::OnTierUpdated);
}

void BattlePassPopupView::OnStart() { StartRoutine(StartUp(), "StartUp"); }

engine::Routine<> BattlePassPopupView::StartUp() {
    co_await engine::Until([] { return DateTimeManager::IsReady(); });
    if (!_initialized) co_await Initialize(*this);
    // Filled on this first showing: bring the current tier into view as a later showing does.
    if (_initialized && object().activeInTree())
        StartRoutine(ScrollToCurrentTier(SkipScrollTime), "Scroll");
}

void BattlePassPopupView::OnEnable() {
    Popup::OnEnable();
    if (_initialized) StartRoutine(ScrollToCurrentTier(SkipScrollTime), "Scroll");
}

engine::Routine<> BattlePassPopupView::Initialize(engine::Behaviour& host) {
    // Returns at once during a fill as well as after it; a second run would add every row twice.
    if (_initializing || _initialized) co_return;
    _initializing = true;
    if (SeasonNumber) _seasonNumberString = SeasonNumber->text;
    if (SeasonTitle) _seasonTitleString = SeasonTitle->text;
    if (SeasonTimer) _seasonTimerString = SeasonTimer->text;
    if (ExpText) _expTextString = ExpText->text;
    // Buys the tiers already affordable before anything is drawn. A TierUpdated raised here is
    // ignored by OnTierUpdated, as _initialized is still false.
    BattlePassManager::UpdateTier();
    // The fill runs on the host, which may be the button, so it can go on while this screen is
    // hidden.
    co_await host.StartRoutine(UpdateSeason(), "UpdateSeason");
    _initialized = true;
    _initializing = false;
}

void BattlePassPopupView::ShowExperience(bool followExp) {
    const bool max = BattlePassManager::ReachedMaxTier();
    if (engine::ui::Slider* bar = ExpSlider.get()) {
        bar->maxValue = max ? 1.0f : static_cast<float>(BattlePassManager::NextExp());
        // The maximum is already the new one here. Unless followExp is set, the bar keeps its
        // value until that no longer fits or the last tier is reached.
        if (max || followExp || bar->value() > bar->maxValue)
            bar->SetValueWithoutNotify(max ? 1.0f
                                           : static_cast<float>(BattlePassManager::CurrentExp()));
    }
    if (ExpText) ExpText->gradientPreset = max ? "Battlepass/Max" : "";
    if (Label_i2L* exp = ExpI2L.get()) {
        if (max) {
            exp->SetLabel("Common", "Max", true);
        } else {
            // Read back from the bar, so the text matches what the bar shows even when it does not
            // follow the experience.
            const float value = ExpSlider ? ExpSlider->value()
                                          : static_cast<float>(BattlePassManager::CurrentExp());
            const float maximum =
                ExpSlider ? ExpSlider->maxValue : static_cast<float>(BattlePassManager::NextExp());
            exp->SetDynamicLabel("Title", "Value",
                                 {{"value", std::to_string(static_cast<int>(value)) + "/" +
                                                std::to_string(static_cast<int>(maximum))}},
                                 true);
        }
    }
    if (TierLockView) TierLockView->object().SetActive(!max);
    if (Tier) Tier->SetActive(!max);
}

void BattlePassPopupView::ShowNextTier() {
    // Normally the tier after the current one. If the tier is above the limit, say tier 8 with
    // MaxTier 6, the number shown is 7.
    if (NextTier)
        NextTier->text = std::to_string(
            std::min(BattlePassManager::NextTier(), BattlePassManager::MaxTier() + 1));
}

// At tier 3 the lock goes to index 3, below rows 0 to 2, and pushes row 3 down to index 4.
void BattlePassPopupView::PlaceLock() {
    // Before the first tier not reached.
    if (TierLockView) TierLockView->object().SetSiblingIndex(BattlePassManager::CurrentTier());
}

engine::Routine<> BattlePassPopupView::UpdateSeason() {
    const BattlePassSeason& season = BattlePassManager::Settings().Current();
    if (!season.Exists() || !BattlePassManager::Season()) {
        Hide();
        co_return;
    }
    ShowExperience(true);
    if (SeasonNumberI2l)
        SeasonNumberI2l->SetDynamicLabel("Battlepass", "Season",
                                         {{"season", std::to_string(season.Number)}}, true);
    if (SeasonTitleI2l)
        SeasonTitleI2l->SetLabel("BattlepassTitles", RemoveSpaces(season.Title), true);
    ShowNextTier();
    // The longer track sets the number of rows: 30 free and 28 premium rewards make 30 rows, the
    // last two with an empty premium side.
    const size_t count = std::max(season.Rewards.Free.size(), season.Rewards.Premium.size());
    engine::SceneObject* parent = TiersParent.get();
    for (size_t i = 0; i < count && parent && TierTemplate; ++i) {
        engine::SceneObject& row = TierTemplate(*parent);
        if (auto* view = row.GetComponent<BattlePassTierView>()) {
            std::optional<RewardConfig> free, premium;
            if (i < season.Rewards.Free.size()) free = season.Rewards.Free[i];
            if (i < season.Rewards.Premium.size()) premium = season.Rewards.Premium[i];
            view->SetModel(static_cast<int>(i), free, premium);
        }
        // One row a frame: a long season does not stall one.
        co_await engine::NextFrame();
    }
    // Placed last, since its index counts rows that must exist by now.
    PlaceLock();
}

void BattlePassPopupView::OnTierUpdated() {
    if (!_initialized) return;
    if (!BattlePassManager::Season()) {
        Hide();
        return;
    }
    ShowExperience(true);
    ShowNextTier();
    PlaceLock();
    // A hidden screen needs no scroll here, because OnEnable starts one at the next showing.
    if (object().activeInTree()) StartRoutine(ScrollToCurrentTier(SkipScrollTime), "Scroll");
}

engine::Routine<> BattlePassPopupView::ScrollToCurrentTier(float time) {
    co_await engine::Seconds(0.2);
    // Checked again after the wait, as the season may have ended meanwhile.
    if (!BattlePassManager::Season()) {
        Hide();
        co_return;
    }
    engine::ui::ScrollView* scroll = ScrollRect.get();
    engine::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) co_return;
    const std::vector<engine::SceneObject*> children = content->object().children();
    if (children.empty()) co_return;
    // The last tier reached at the top, the lock row under it (the rows are the content's
    // only children: tier i at index i, the lock row among them).
    const int index = std::max(
        std::min(BattlePassManager::CurrentTier() - 1, static_cast<int>(children.size()) - 1), 0);
    // At tier 5 this is child 4, just above the lock row; tier 0 falls back to child 0.
    engine::ui::RectTransform& child = engine::ui::RectOf(*children[static_cast<size_t>(index)]);
    const float viewport =
        (scroll->viewport ? scroll->viewport->size() : engine::ui::RectOf(scroll->object()).size())
            .y;
    // The child's top at the viewport's top, within the content's range.
    const float top = -(child.anchoredPosition().y + child.size().y * (1 - child.pivot.y));
    // Content shorter than the viewport would make the upper bound negative, and std::clamp needs
    // it no lower than the first, hence the inner max.
    const float target = std::clamp(top, 0.0f, std::max(0.0f, content->size().y - viewport));
    const engine::Vec2 from = content->anchoredPosition();
    // Unscaled time keeps the scroll moving when game time is slowed or paused. A time of 0 skips
    // the loop, so t / time never divides by zero.
    for (float t = 0; t < time; t += engine::Time::unscaledDelta()) {
        const float k = engine::Evaluate(SkipScrollEaseType, t / time);
        content->SetAnchoredPosition({from.x, from.y + (target - from.y) * k});
        co_await engine::NextFrame();
    }
    // Lands exactly on the target, which the last eased step may miss.
    content->SetAnchoredPosition({from.x, target});
}

void BattlePassPopupView::OnTick() {
    // Waits for the fill, because Initialize first has to read the designed timer text that this
    // overwrites.
    if (!SeasonTimer || !DateTimeManager::IsReady() || !_initialized) return;
    SeasonTimer->text = TextReplace::ProcessDynamicText(
        platform::Localization::GetTranslation("Battlepass/SeasonEndsIn").value_or("[time]"),
        {{"time", Countdown()}});
}

}  // namespace dusk::battle_pass
