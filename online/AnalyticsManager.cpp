/*
 * Features call the static methods here, and each call finds the current hub and runs the matching
 * IAnalyticsManager method on the subscribed back ends before it returns; without a hub the call
 * does nothing. Gains, free gifts and the first money purchase also change the hub's own fields
 * and then ask for a save. Initialize hooks the caught-error event, starts the currency routine
 * and, once the session timer is ready, hooks its minute event; OnDestroy removes both hooks.
 * CreateSaveData and LoadSaveData copy the same fields in opposite directions, so a new saved
 * field has to be added to both.
 */
#include "online/AnalyticsManager.h"

#include <algorithm>
#include <cmath>

#include "core/save/DataManager.h"
#include "engine/CaughtErrors.h"
#include "engine/Routine.h"
#include "online/AnalyticsTimerService.h"
#include "online/ICurrencyBalances.h"

namespace dusk::idle_analytics {

namespace {
using A = IAnalyticsManager;

// A stored total that is not a number or below zero loads as 0.
double LoadedTotal(double v) { return std::isnan(v) ? 0 : std::max(0.0, v); }
}  // namespace

// Without a hub this answers true, while the getters below fall back to false or 0.
bool AnalyticsManager::DebugFailedAnalytics() {
    AnalyticsManager* m = Instance();
    return !m || m->debugFailedAnalytics;
}
bool AnalyticsManager::PayingCustomer() { return Instance() && Instance()->payingCustomer; }
double AnalyticsManager::TotalBlood() { return Instance() ? Instance()->totalBlood : 0; }
double AnalyticsManager::TotalNether() { return Instance() ? Instance()->totalNether : 0; }
double AnalyticsManager::TotalSouls() { return Instance() ? Instance()->totalSouls : 0; }
int AnalyticsManager::TotalFreeGiftsCollected() {
    return Instance() ? Instance()->totalFreeGiftsCollected : 0;
}

// The search before the push keeps one entry per back end, so one that subscribes twice still
// hears each report once. Forward walks a copy of this list, so a back end that joins during a
// report hears from the next one on.
void AnalyticsManager::Subscribe(IAnalyticsManager* listener) {
    AnalyticsManager* m = Instance();
    if (!m || !listener) return;
    if (std::find(m->listeners.begin(), m->listeners.end(), listener) == m->listeners.end())
        m->listeners.push_back(listener);
}

// Removing a back end that never joined changes nothing. One that leaves in the middle of a report
// may still be in the copy Forward is walking, so it has to stay alive until that report has
// returned.
void AnalyticsManager::UnSubscribe(IAnalyticsManager* listener) {
    AnalyticsManager* m = Instance();
    if (!m) return;
    std::erase(m->listeners, listener);
}

// The plain reports from here on follow one pattern: name the interface method and hand over the
// arguments untouched. Forward takes the parameter types from the method pointer, so a changed
// signature in IAnalyticsManager stops compiling here if the arguments no longer convert.
void AnalyticsManager::AscensionUpgrade(const std::string& upgradeType, int upgradeTier) {
    Forward(&A::AscensionUpgrade, upgradeType, upgradeTier);
}
void AnalyticsManager::Event(const std::string& eventName) { Forward(&A::Event, eventName); }
void AnalyticsManager::RequestRewardedAd(const std::string& placement) {
    Forward(&A::RequestRewardedAd, placement);
}
void AnalyticsManager::BeginRewardedAd(const std::string& placement) {
    Forward(&A::BeginRewardedAd, placement);
}
void AnalyticsManager::FinishedRewardedAd(const std::string& placement) {
    Forward(&A::FinishedRewardedAd, placement);
}
void AnalyticsManager::AdFailed(const AdsManager::AdInfo& adInfo) { Forward(&A::AdFailed, adInfo); }
void AnalyticsManager::ClaimedReward(const std::string& claimType, const std::string& claimName) {
    Forward(&A::ClaimedReward, claimType, claimName);
}
void AnalyticsManager::CurrentCurrency(const std::string& currencyType, double amount) {
    Forward(&A::CurrentCurrency, currencyType, amount);
}
void AnalyticsManager::TotalCurrency(const std::string& currencyType, double amount) {
    Forward(&A::TotalCurrency, currencyType, amount);
}
void AnalyticsManager::SpentCurrency(const std::string& currencyType, double amount) {
    Forward(&A::SpentCurrency, currencyType, amount);
}
void AnalyticsManager::EquipmentBought(const std::string& name, int tier) {
    Forward(&A::EquipmentBought, name, tier);
}
void AnalyticsManager::MinionMilestone(const std::string& generatorType) {
    Forward(&A::MinionMilestone, generatorType);
}
void AnalyticsManager::MinionUnlock(const std::string& generatorType) {
    Forward(&A::MinionUnlock, generatorType);
}
void AnalyticsManager::PressedSettings() { Forward(&A::PressedSettings); }
void AnalyticsManager::PressedSoMe(const std::string& soMeType) {
    Forward(&A::PressedSoMe, soMeType);
}
void AnalyticsManager::RecievedNotificationToken(const std::string& token) {
    Forward(&A::RecievedNotificationToken, token);
}
void AnalyticsManager::ResearchUpgrade(const std::string& researchType, int researchTier,
                                       double researchCost) {
    Forward(&A::ResearchUpgrade, researchType, researchTier, researchCost);
}
void AnalyticsManager::PurchaseFailed(const platform::StoreProduct& product,
                                      platform::PurchaseFailureReason failureReason) {
    Forward(&A::PurchaseFailed, product, failureReason);
}
void AnalyticsManager::ShopItemBoughtWithBlood(const std::string& name, double bloodPrice) {
    Forward(&A::ShopItemBoughtWithBlood, name, bloodPrice);
}
void AnalyticsManager::ShopItemBoughtWithMoney(const platform::StoreProduct& product) {
    AnalyticsManager* m = Instance();
    // The flag changes only after UniquePurchase has gone out: a back end that asks
    // PayingCustomer() during that report still gets false, and during the purchase report below
    // gets true. The flag is part of the save, so later purchases, also after a restart that loads
    // it, skip this block.
    if (m && !m->payingCustomer) {
        Forward(&A::UniquePurchase);
        m->payingCustomer = true;
        m->Save();
    }
    Forward(&A::ShopItemBoughtWithMoney, product);
}
void AnalyticsManager::SummonCharge() { Forward(&A::SummonCharge); }
void AnalyticsManager::SummonChargedMax() { Forward(&A::SummonChargedMax); }
void AnalyticsManager::WaveComplete(int currentWave) { Forward(&A::WaveComplete, currentWave); }
void AnalyticsManager::WaveFail(int currentWave) { Forward(&A::WaveFail, currentWave); }
void AnalyticsManager::WaveProgression(int currentWave) {
    Forward(&A::WaveProgression, currentWave);
}
void AnalyticsManager::LevelStarted(int currentLevel, int currentKingdom, int difficulty) {
    Forward(&A::LevelStarted, currentLevel, currentKingdom, difficulty);
}
void AnalyticsManager::LevelComplete(int currentLevel, int currentKingdom, int difficulty) {
    Forward(&A::LevelComplete, currentLevel, currentKingdom, difficulty);
}
void AnalyticsManager::LevelFail(int currentLevel, int currentKingdom, int difficulty) {
    Forward(&A::LevelFail, currentLevel, currentKingdom, difficulty);
}
void AnalyticsManager::RankUp(GeneratorType generatorType, int rank) {
    Forward(&A::RankUp, generatorType, rank);
}
void AnalyticsManager::LimitedOfferPurchase(const LimitedOffer& offer, const std::string& size,
                                            const std::vector<RewardConfig>& rewards) {
    Forward(&A::LimitedOfferPurchase, offer, size, rewards);
}
void AnalyticsManager::LimitedOfferFailed(const LimitedOffer& offer, const std::string& size,
                                          const std::vector<RewardConfig>& rewards) {
    Forward(&A::LimitedOfferFailed, offer, size, rewards);
}
void AnalyticsManager::HandleUnhandledException(const UnhandledExceptionArgs& args) {
    Forward(&A::HandleUnhandledException, args);
}

// The member pointer picks which total grows, so the three currencies share one check, one
// addition and one save request. Gains of 30 and then 20 raise a total of 100 to 150, while a
// charge of -20 returns early and leaves it at 150.
void AnalyticsManager::Gain(double AnalyticsManager::*total, double amount) {
    AnalyticsManager* m = Instance();
    if (!m || amount < 0) return;
    m->*total += amount;
    m->Save();
}
void AnalyticsManager::GainedBlood(double amount) { Gain(&AnalyticsManager::totalBlood, amount); }
void AnalyticsManager::GainedNether(double amount) { Gain(&AnalyticsManager::totalNether, amount); }
void AnalyticsManager::GainedSouls(double amount) { Gain(&AnalyticsManager::totalSouls, amount); }

void AnalyticsManager::FreeGiftCollected() {
    AnalyticsManager* m = Instance();
    if (!m) return;
    // Counted before the report, so a back end that reads TotalFreeGiftsCollected() while handling
    // it already sees the new number.
    ++m->totalFreeGiftsCollected;
    Forward(&A::FinishedRewardedAd, std::string("Chest Gift (FREE)"));
    m->Save();
}

void AnalyticsManager::Timer(int currentMinute, int sessionNum) {
    Forward(&A::Timer, currentMinute, sessionNum);
}

// Saves still queued at this point are reported as failed. The report is made inside the quit
// call, while the back ends can still be told.
void AnalyticsManager::OnQuit() {
    if (DataManager::HasQueued()) Forward(&A::SaveFailed);
}

// The braces fill UnhandledExceptionArgs by position, so the order of the five values must follow
// the order of its fields.
void AnalyticsManager::ReportCaught(const engine::CaughtError& error) {
    HandleUnhandledException(
        {error.type, error.message, error.component, error.objectPath, error.where});
}

void AnalyticsManager::OnDestroy() {
    engine::CaughtErrors::OnCaught.Remove(this, &AnalyticsManager::ReportCaught);
    // The minute event is hooked only at the end of Initialize. A hub destroyed while still
    // waiting for the timer has nothing to remove, which timerHooked records.
    if (timerHooked) AnalyticsTimerService::OnMinutePassed.Remove(this, &AnalyticsManager::Timer);
    timerHooked = false;
}

// Builds a fresh record from the current fields at each call. TotalAscensions is not set here and
// so keeps the record's default of 0.
std::shared_ptr<AnalyticsSaveFile> AnalyticsManager::CreateSaveData() {
    auto s = std::make_shared<AnalyticsSaveFile>();
    s->LastTotalCurrencyEvent = lastTotalCurrenctEvent;
    s->PayingCustomer = payingCustomer;
    s->TotalBlood = totalBlood;
    s->TotalFreeGiftsCollected = totalFreeGiftsCollected;
    s->TotalNether = totalNether;
    s->TotalSouls = totalSouls;
    return s;
}

// A missing record leaves the fields as they are, which on a new hub means their defaults. The
// three totals pass through LoadedTotal, so a stored -5 loads as 0 and a stored 250 stays 250; the
// flag, the gift count and the date are taken over as stored.
void AnalyticsManager::LoadSaveData(std::shared_ptr<AnalyticsSaveFile> save) {
    if (!save) return;
    totalBlood = LoadedTotal(save->TotalBlood);
    totalNether = LoadedTotal(save->TotalNether);
    totalSouls = LoadedTotal(save->TotalSouls);
    payingCustomer = save->PayingCustomer;
    totalFreeGiftsCollected = save->TotalFreeGiftsCollected;
    lastTotalCurrenctEvent = save->LastTotalCurrencyEvent;
}

// The caught-error hook comes before the first wait, so errors that occur while the session timer
// is still starting are reported too.
engine::Routine<> AnalyticsManager::Initialize(bool /*loadedSaveFile*/) {
    // The owner form: a destroyed hub is skipped, never called.
    engine::CaughtErrors::OnCaught.Add(this, &AnalyticsManager::ReportCaught);
    // Started before the waits below, so the currency reports do not depend on when the session
    // timer becomes ready.
    StartRoutine(CurrencyRoutine());
    co_await engine::NextFrame();
    // The minute reports need the session timer; the hub counts as ready once it is hooked.
    if (!AnalyticsTimerService::IsReady())
        co_await engine::Until([] { return AnalyticsTimerService::IsReady(); });
    AnalyticsTimerService::OnMinutePassed.Add(this, &AnalyticsManager::Timer);
    timerHooked = true;
}

engine::Routine<> AnalyticsManager::CurrencyRoutine() {
    for (;;) {
        // The wait stands at the top of the loop, so the first report comes 600 seconds after the
        // start and not at launch.
        co_await engine::Seconds(CurrencyReportSeconds);
        // Without the economy's balances every balance reads 0, as without its manager.
        ICurrencyBalances* balances = ICurrencyBalances::Registered();
        // The three balances are read once, before any report goes out, so the current and spent
        // figures of one pass rest on the same numbers.
        const double blood = balances ? balances->Blood() : 0;
        const double nether = balances ? balances->Nether() : 0;
        const double souls = balances ? balances->Souls() : 0;
        // Current balances are reported only once the economy says it is ready, so a balance that
        // is not loaded yet is not sent as the player's real one. The totals and spent amounts
        // below go out on every pass.
        if (balances && balances->IsReady()) {
            CurrentCurrency("Blood", blood);
            CurrentCurrency("Nether", nether);
            CurrentCurrency("Souls", souls);
        }
        TotalCurrency("Blood", totalBlood);
        TotalCurrency("Nether", totalNether);
        TotalCurrency("Souls", totalSouls);
        // Spending is derived from the lifetime gain minus what is still held: 500 blood gained
        // with 120 left reports 380 spent. When no balances are registered the subtrahend is 0, so
        // the whole total goes out as spent.
        SpentCurrency("Blood", totalBlood - blood);
        SpentCurrency("Nether", totalNether - nether);
        SpentCurrency("Souls", totalSouls - souls);
        Save();
    }
}

}  // namespace dusk::idle_analytics
