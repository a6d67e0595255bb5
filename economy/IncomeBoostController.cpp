/*
 * Keeps the boost as one stored end time and works out from it the seconds left, the fill count
 * and whether another charge fits. A click either charges at once or sets waitingResult and shows
 * an ad; the finish callback then runs IncreaseStep, while the failure callback just clears the
 * flag. IncreaseStep settles the income stash before it moves the end time, then saves. The static
 * readers go through Live() and give neutral values while the record or the network clock is not
 * there.
 */
#include "economy/IncomeBoostController.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "core/text/NumberFilter.h"
#include "economy/IdleManager.h"
#include "economy/IncomeSystem.h"
#include "economy/ReliquaryBoostConfigReference.h"
#include "economy/views/TweenExplosionController.h"
#include "engine/Resources.h"
#include "ui/GUIManager.h"
#include "ui/Question.h"

namespace dusk {

namespace {

IncomeBoostController* Live() { return IncomeBoostController::Instance(); }

const ReliquaryBoostConfigReference* Authored() {
    return engine::Resources::TryLoad<ReliquaryBoostConfigReference>(
        "Config/ReliquaryBoostConfigReference");
}

// With no asset, or with bosterWithCharges off, the authored numbers are ignored and a
// default-constructed configuration is used.
ReliquaryBoostConfig ConfigOf(const ReliquaryBoostConfigReference* asset) {
    if (!asset || !asset->Value().bosterWithCharges) return {};
    return asset->Config();
}

// The live instance may carry its own config, so it is asked first; without one the asset is read
// directly.
ReliquaryBoostConfig CurrentConfig() {
    const IncomeBoostController* c = Live();
    return c ? c->Config() : ConfigOf(Authored());
}

// Ticks are tagged as UTC on the way out; FromStored uses the ticks alone, so whatever is stored
// must already be UTC.
platform::DateTime ToStored(DateTime t) {
    return {DateTimeManager::ToTicks(t), platform::DateTime::Kind::Utc};
}
DateTime FromStored(platform::DateTime t) { return DateTimeManager::FromTicks(t.ticks); }

// The cast drops any fraction of a tick.
Ticks Seconds(double s) {
    return std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(s));
}

double Hearts() { return IdleManager::ReliquaryCurrency(); }

// Null until the income data has loaded, so Premium, CanBuy and UpgradesAvailable answer false or
// 0 during startup.
const IncomeSystem* LoadedIncome() {
    const IncomeSystem* income = IncomeSystem::Instance();
    return income && income->Loaded() ? income : nullptr;
}

}  // namespace

ReliquaryBoostConfig IncomeBoostController::Config() const {
    return ConfigOf(config ? config : Authored());
}

int32_t IncomeBoostController::MaxCharges() { return CurrentConfig().charges; }
int32_t IncomeBoostController::DurationPerCharge() { return CurrentConfig().duration; }
int32_t IncomeBoostController::RewardPremium() { return CurrentConfig().reward_premium; }

DateTime IncomeBoostController::FinishedAt() {
    const IncomeBoostController* c = Live();
    if (!c || !c->save) return DateTime{};
    return FromStored(c->save->finishedAtDateTime);
}

// Until the network clock is ready this is 0, so a boost that is still running in the record reads
// as inactive.
double IncomeBoostController::SecondsLeft() {
    const IncomeBoostController* c = Live();
    if (!c || !c->save || !DateTimeManager::IsReady()) return 0;
    const auto left = std::chrono::duration<double>(FinishedAt() - DateTimeManager::UtcNow());
    return std::max(0.0, left.count());
}

bool IncomeBoostController::Active() { return Live() && SecondsLeft() > 0; }

std::string IncomeBoostController::TimeLeftString() {
    return NumberFilter::Duration(SecondsLeft(), 0);
}

// With 600 seconds per charge, 601 seconds left show as 2 charges and 600 as 1. The duration check
// keeps a configuration without a duration from dividing by zero.
int32_t IncomeBoostController::FillAmount() {
    const int32_t duration = DurationPerCharge();
    if (duration <= 0) return 0;
    return static_cast<int32_t>(std::ceil(SecondsLeft() / duration));
}

bool IncomeBoostController::Full() { return FillAmount() == MaxCharges(); }

std::string IncomeBoostController::FillSprite() { return fmt::format("Booster_{}", FillAmount()); }

int32_t IncomeBoostController::CurrentCharge() {
    const IncomeBoostController* c = Live();
    return c && c->save ? c->save->step : 0;
}

// Counts from 1: 1 January gives 1 and 1 February gives 31 + 1 = 32.
int32_t IncomeBoostController::DayOfYear(DateTime utc) {
    const auto day = std::chrono::floor<std::chrono::days>(utc);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::sys_days first{ymd.year() / std::chrono::January / 1};
    return static_cast<int32_t>((day - first).count()) + 1;
}

// Tests for a different day, not a later one. ClaimFreeReward and IncreaseStep both stamp today,
// so either of them uses up the day's free step.
bool IncomeBoostController::FreeReward() {
    const IncomeBoostController* c = Live();
    if (!c || !c->save || !DateTimeManager::IsReady()) return false;
    return c->save->dayOfYear != DayOfYear(DateTimeManager::UtcNow()) && c->save->step == 0;
}

bool IncomeBoostController::Interactable() {
    const IncomeBoostController* c = Live();
    if (!c || c->waitingResult) return false;
    // Leaves room for one whole charge: with 3 charges of 600 seconds the time left must be under
    // 1200, so the new end stays under the full 1800.
    return SecondsLeft() < static_cast<double>(DurationPerCharge()) * (MaxCharges() - 1) &&
           (AdsManager::IsReady() || SettingsManager::RemoveAds());
}

bool IncomeBoostController::Premium() {
    const IncomeSystem* income = LoadedIncome();
    return income && income->PremiumUnlocked();
}

bool IncomeBoostController::CanBuy() {
    const IncomeSystem* income = LoadedIncome();
    if (!income) return false;
    const double hearts = Hearts();
    // One affordable track is enough. The maxed test comes first, so the cost of a maxed track is
    // not asked for.
    return (!income->ReliqaryCampaignMaxed() && hearts >= income->CampaignReliquaryCost()) ||
           (!income->ReliqaryBloodMaxed() && hearts >= income->BloodReliquaryCost());
}

int32_t IncomeBoostController::UpgradesAvailable() {
    const IncomeSystem* income = LoadedIncome();
    if (!income) return 0;
    const double hearts = Hearts();
    // Both tracks are counted against the same full balance and the counts added.
    return (income->ReliqaryCampaignMaxed() ? 0 : income->CampaignReliquaryUpgrades(hearts)) +
           (income->ReliqaryBloodMaxed() ? 0 : income->BloodReliquaryUpgrades(hearts));
}

// Goes to the instance without the loaded check that the readers above make. It leaves this
// record's own PremiumUnlocked flag alone.
void IncomeBoostController::UnlockPremmium() {
    if (IncomeSystem* income = IncomeSystem::Instance()) income->UnlockPremium();
}

void IncomeBoostController::ClaimFreeReward() {
    IncomeBoostController* c = Live();
    // FreeReward also vouches for the record and the clock, which the lines below use unchecked.
    // It holds only at step 0, so the step becomes 1 and the wrap in IncreaseStep is not needed
    // here.
    if (!c || !FreeReward()) return;
    c->save->step += 1;
    c->save->dayOfYear = DayOfYear(DateTimeManager::UtcNow());
    c->OnSaveEvent();
}

void IncomeBoostController::OnClick() {
    IncomeBoostController* c = Live();
    if (!c || !c->requiredForStartup() || !c->save) return;
    if (SettingsManager::RemoveAds()) {
        c->IncreaseStep();
    } else if (AdsManager::IsReady()) {
        // Set before the ad is shown, so that a callback arriving during the call is still
        // accepted. It also makes Interactable false while the ad runs.
        c->waitingResult = true;
        AdsManager::ShowRewardedAd("2x Income");
    } else {
        GUIManager::ShowQuestion(
            {.titleKey = "NoAds", .questionKey = "NoAds", .yesKey = "Okay", .centered = true});
    }
}

void IncomeBoostController::OnSaveEvent() { Save(); }

void IncomeBoostController::IncreaseStep() {
    if (!save) return;
    // What accrued before the charge is paid at the old rate.
    if (IncomeSystem* income = IncomeSystem::Instance(); income && income->Loaded())
        income->UpdateStash();
    const ReliquaryBoostConfig cfg = Config();
    save->step += 1;
    // The charge that lifts the step from 4 to 5 pays the reward and puts the track back to 0, so
    // the saved step stays below kTrackSteps.
    if (save->step >= kTrackSteps) {
        save->step = 0;
        // With the view present the amount is handed to it; otherwise it is granted directly, so
        // the reward does not depend on the view.
        if (TweenExplosionController* burst = premiumTweenExplosion.get()) {
            burst->Currency = CurrencyType::Blood;
            burst->CurrencyTotal = cfg.reward_premium;
            burst->Init();
        } else {
            TweenExplosionController::Grant(CurrencyType::Blood, cfg.reward_premium);
        }
        EventManager::ON_RELIQUARY_REWARD_COLLECTED();
    }
    const DateTime now = DateTimeManager::UtcNow();
    const DateTime end = FromStored(save->finishedAtDateTime);
    // Time stacks on a running boost: with 600 seconds left, a 3600 second charge ends 4200
    // seconds from now. After an expired boost it counts from now, so the idle gap does not eat
    // into the charge.
    save->finishedAtDateTime = ToStored((now > end ? now : end) + Seconds(cfg.duration));
    // Without this stamp a fifth step, which returns the track to 0, could be followed by a free
    // step on the same day.
    save->dayOfYear = DayOfYear(now);
    OnSaveEvent();
}

void IncomeBoostController::ResetTimers() {
    const DateTime now = DateTimeManager::UtcNow();
    auto fresh = std::make_shared<BoostSaveFile>();
    fresh->finishedAtDateTime = ToStored(now);
    // Yesterday's day number makes the free step available at once while the step is 0. On 1
    // January it is 365 or 366, which still differs from 1.
    fresh->dayOfYear = DayOfYear(now - std::chrono::days(1));
    // The premium flag is read from the old record before that is replaced, so a timer reset does
    // not lose it.
    fresh->PremiumUnlocked = save && save->PremiumUnlocked;
    save = fresh;
    OnSaveEvent();
}

void IncomeBoostController::onFinishedAd() {
    // A finish with no click waiting adds no charge. The flag is cleared before charging, so a
    // repeated callback cannot charge twice.
    if (!waitingResult) return;
    waitingResult = false;
    IncreaseStep();
}

void IncomeBoostController::onFailedAd() { waitingResult = false; }

void IncomeBoostController::OnCreate() {
    PersistantManager::OnCreate();
    if (!config) config = Authored();
}

void IncomeBoostController::OnDestroy() {
    // Both handlers are created together in Initialize, so testing one covers both; if Initialize
    // never ran, there is nothing to remove.
    if (finished_) AdsManager::RemoveListeners(*finished_, *failed_);
}

// Waits for the network clock as well, because loading, charging and resetting all stamp times
// from it.
bool IncomeBoostController::requiredForStartup() const {
    return PersistantManager::requiredForStartup() && DateTimeManager::IsReady();
}

engine::Routine<> IncomeBoostController::Initialize(bool) {
    // The handlers are members so that OnDestroy can hand the same objects back for removal.
    finished_.emplace(this, &IncomeBoostController::onFinishedAd);
    failed_.emplace(this, &IncomeBoostController::onFailedAd);
    AdsManager::AddListeners(*finished_, *failed_);
    co_await engine::NextFrame();
}

void IncomeBoostController::LoadSaveData(std::shared_ptr<BoostSaveFile> saveFile) {
    if (!saveFile) {
        const DateTime now = DateTimeManager::UtcNow();
        saveFile = std::make_shared<BoostSaveFile>();
        // A new record starts with its boost already over and today's day stamped, so the first
        // free step comes on the next day, unlike after ResetTimers.
        saveFile->finishedAtDateTime = ToStored(now);
        saveFile->dayOfYear = DayOfYear(now);
    }
    save = std::move(saveFile);
    // Passes the flag in this record on to the income system at each load.
    if (save->PremiumUnlocked) UnlockPremmium();
}

}  // namespace dusk
