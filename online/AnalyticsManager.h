#pragma once
// The analytics hub: features report each fact here and it goes, unchanged and in subscription
// order, to every back end that subscribed. The hub also keeps lifetime currency gains, free
// gifts and the paying flag in "analytics.save", reports currencies every ten minutes, turns the
// first money purchase into a unique-purchase report and reports saves left pending at quit.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/save/PersistantManager.h"
#include "core/save/SaveProviders.h"
#include "online/AnalyticsSaveFile.h"
#include "online/IAnalyticsManager.h"

namespace dusk::engine {
struct CaughtError;
}

namespace dusk::idle_analytics {

class AnalyticsManager : public PersistantManager<AnalyticsManager, AnalyticsSaveFile> {
  public:
    static constexpr const char* StaticKey = "analytics.save";
    static constexpr double CurrencyReportSeconds = 600;

    // When true the engine analytics back end logs every refused send.
    bool debugFailedAnalytics = true;
    platform::DateTime lastTotalCurrenctEvent;
    bool payingCustomer = false;
    double totalBlood = 0;
    int totalFreeGiftsCollected = 0;
    double totalNether = 0;
    double totalSouls = 0;

    static bool DebugFailedAnalytics();
    static bool PayingCustomer();
    static double TotalBlood();
    static double TotalNether();
    static double TotalSouls();
    // 0 without a hub.
    static int TotalFreeGiftsCollected();

    // A back end joins once (a second subscription keeps one entry); without a hub nothing
    // happens. The back end unsubscribes before it is destroyed.
    static void Subscribe(IAnalyticsManager* listener);
    static void UnSubscribe(IAnalyticsManager* listener);

    static void AscensionUpgrade(const std::string& upgradeType, int upgradeTier);
    static void Event(const std::string& eventName);
    static void RequestRewardedAd(const std::string& placement);
    static void BeginRewardedAd(const std::string& placement);
    static void FinishedRewardedAd(const std::string& placement);
    static void AdFailed(const AdsManager::AdInfo& adInfo);
    static void ClaimedReward(const std::string& claimType, const std::string& claimName);
    static void CurrentCurrency(const std::string& currencyType, double amount);
    static void TotalCurrency(const std::string& currencyType, double amount);
    static void SpentCurrency(const std::string& currencyType, double amount);
    static void EquipmentBought(const std::string& name, int tier);
    static void MinionMilestone(const std::string& generatorType);
    static void MinionUnlock(const std::string& generatorType);
    static void PressedSettings();
    static void PressedSoMe(const std::string& soMeType);
    static void RecievedNotificationToken(const std::string& token);
    static void ResearchUpgrade(const std::string& researchType, int researchTier,
                                double researchCost);
    static void PurchaseFailed(const platform::StoreProduct& product,
                               platform::PurchaseFailureReason failureReason);
    static void ShopItemBoughtWithBlood(const std::string& name, double bloodPrice);
    // Sends UniquePurchase first when this is the save's first money purchase.
    static void ShopItemBoughtWithMoney(const platform::StoreProduct& product);
    static void SummonCharge();
    static void SummonChargedMax();
    static void WaveComplete(int currentWave);
    static void WaveFail(int currentWave);
    static void WaveProgression(int currentWave);
    static void LevelStarted(int currentLevel, int currentKingdom, int difficulty);
    static void LevelComplete(int currentLevel, int currentKingdom, int difficulty);
    static void LevelFail(int currentLevel, int currentKingdom, int difficulty);
    static void RankUp(GeneratorType generatorType, int rank);
    static void LimitedOfferPurchase(const LimitedOffer& offer, const std::string& size,
                                     const std::vector<RewardConfig>& rewards);
    static void LimitedOfferFailed(const LimitedOffer& offer, const std::string& size,
                                   const std::vector<RewardConfig>& rewards);
    static void HandleUnhandledException(const UnhandledExceptionArgs& args);

    // Gains only: a negative amount (a charge) changes nothing; any other queues the save.
    static void GainedBlood(double amount);
    static void GainedNether(double amount);
    static void GainedSouls(double amount);
    // Counts the gift and reports it as the free chest's finished ad.
    static void FreeGiftCollected();

    // The session timer's minute event.
    void Timer(int currentMinute, int sessionNum);

    std::string SAVE_FILE() const override { return StaticKey; }
    void OnQuit() override;
    void OnDestroy() override;

  protected:
    std::shared_ptr<AnalyticsSaveFile> CreateSaveData() override;
    engine::Routine<> Initialize(bool loadedSaveFile) override;
    void LoadSaveData(std::shared_ptr<AnalyticsSaveFile> save) override;

  private:
    template <class... P, class... A>
    static void Forward(void (IAnalyticsManager::*op)(P...), A&&... args) {
        AnalyticsManager* hub = Instance();
        if (!hub) return;
        // A copy: a back end may unsubscribe while it is being told.
        const std::vector<IAnalyticsManager*> listeners = hub->listeners;
        for (IAnalyticsManager* l : listeners) (l->*op)(args...);
    }
    static void Gain(double AnalyticsManager::*total, double amount);
    // An exception the engine caught, as a crash report to every back end.
    void ReportCaught(const engine::CaughtError& error);
    engine::Routine<> CurrencyRoutine();

    std::vector<IAnalyticsManager*> listeners;
    bool timerHooked = false;
};

}  // namespace dusk::idle_analytics

namespace dusk {
// The features report through the hub by its short name.
using idle_analytics::AnalyticsManager;
DUSK_SAVE_PROVIDER(AnalyticsManager, idle_analytics::AnalyticsSaveFile)
}  // namespace dusk
