#pragma once
// The back end that turns the hub's reports into custom events of the engine's analytics
// service. It has no switch: it listens whenever its object is in the scene.
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "online/IAnalyticsManager.h"
#include "platform/analytics/AnalyticsService.h"

namespace dusk::idle_analytics {

class EngineAnalyticsManager : public engine::Behaviour, public IAnalyticsManager {
  public:
    using Params = platform::AnalyticsService::Params;

    void OnStart() override;
    void OnDestroy() override;

    // Logs a refused send while the hub's debugFailedAnalytics is on.
    static void CheckFailedAnalytics(platform::AnalyticsResult result);
    // The limited-offer parameters sent under `customEventName`; never throws.
    static void LimitedOfferEvent(const LimitedOffer& offer, const std::string& size,
                                  const std::vector<RewardConfig>& rewards,
                                  const std::string& customEventName);
    // The descriptive fields of an ad's information record (network, placement, ad unit,
    // revenue) as JSON text; anything else it carries is left out.
    static std::string AdInfoJson(const AdsManager::AdInfo& adInfo);

    void AscensionUpgrade(const std::string& upgradeType, int upgradeTier) override;
    void BeginRewardedAd(const std::string& placement) override;
    void ClaimedReward(const std::string& claimType, const std::string& claimName) override;
    void CurrentCurrency(const std::string& currencyType, double amount) override;
    void EquipmentBought(const std::string& name, int tier) override;
    void FailedRewardedAd(const std::string& placement) override;
    void FinishedRewardedAd(const std::string& placement) override;
    void MinionMilestone(const std::string& generatorType) override;
    void MinionUnlock(const std::string& generatorType) override;
    void Event(const std::string& eventName) override;
    void RecievedNotificationToken(const std::string& token) override;
    void ResearchUpgrade(const std::string& researchType, int researchTier,
                         double researchCost) override;
    void PurchaseFailed(const platform::StoreProduct& product,
                        platform::PurchaseFailureReason failureReason) override;
    void ShopItemBoughtWithBlood(const std::string& name, double bloodPrice) override;
    void ShopItemBoughtWithMoney(const platform::StoreProduct& product) override;
    void SummonCharge() override;
    void SummonChargedMax() override;
    void TotalCurrency(const std::string& currencyType, double amount) override;
    void UniquePurchase() override;
    void WaveProgression(int currentWave) override;
    void AdFailed(const AdsManager::AdInfo& adInfo) override;
    void LimitedOfferPurchase(const LimitedOffer& offer, const std::string& size,
                              const std::vector<RewardConfig>& rewards) override;
    void LimitedOfferFailed(const LimitedOffer& offer, const std::string& size,
                            const std::vector<RewardConfig>& rewards) override;
    void SaveFailed() override;

  private:
    static void Send(const std::string& name, const std::optional<Params>& params);
};

}  // namespace dusk::idle_analytics
