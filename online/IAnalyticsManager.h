#pragma once
// What an analytics back end hears from the hub. Every operation has an empty default, so a back
// end overrides only the facts its service records. Operations never throw: a back end logs its
// own failures, since a throw would skip the back ends after it.
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "core/types/GeneratorType.h"
#include "online/AdsManager.h"
#include "online/LimitedOffer.h"
#include "platform/store/StoreProduct.h"

namespace dusk::idle_analytics {

// An exception that escaped a hook or a routine: where it was caught and what it said.
struct UnhandledExceptionArgs {
    std::string type;
    std::string message;
    // The component (or routine) whose code raised it.
    std::string component;
    std::string objectPath;
    // The hook or routine that caught it ("Update", "routine", ...).
    std::string where = {};
};

class IAnalyticsManager {
  public:
    virtual ~IAnalyticsManager() = default;

    virtual void Ascended(double /*cost*/, double /*premium*/) {}
    virtual void AscensionUpgrade(const std::string& /*upgradeType*/, int /*upgradeTier*/) {}
    virtual void RequestRewardedAd(const std::string& /*placement*/) {}
    virtual void BeginRewardedAd(const std::string& /*placement*/) {}
    virtual void ClaimedReward(const std::string& /*claimType*/, const std::string& /*claimName*/) {
    }
    virtual void CurrentCurrency(const std::string& /*currencyType*/, double /*amount*/) {}
    virtual void EquipmentBought(const std::string& /*name*/, int /*tier*/) {}
    virtual void FailedRewardedAd(const std::string& /*placement*/) {}
    virtual void FinishedRewardedAd(const std::string& /*placement*/) {}
    virtual void MinionMilestone(const std::string& /*generatorType*/) {}
    virtual void MinionUnlock(const std::string& /*generatorType*/) {}
    virtual void PressedSettings() {}
    virtual void Event(const std::string& /*eventName*/) {}
    virtual void PressedSoMe(const std::string& /*soMeType*/) {}
    virtual void RecievedNotificationToken(const std::string& /*token*/) {}
    virtual void ResearchUpgrade(const std::string& /*researchType*/, int /*researchTier*/,
                                 double /*researchCost*/) {}
    virtual void PurchaseFailed(const platform::StoreProduct& /*product*/,
                                platform::PurchaseFailureReason /*failureReason*/) {}
    virtual void ShopItemBoughtWithBlood(const std::string& /*name*/, double /*bloodPrice*/) {}
    virtual void ShopItemBoughtWithMoney(const platform::StoreProduct& /*product*/) {}
    virtual void HandleUnhandledException(const UnhandledExceptionArgs& /*args*/) {}
    virtual void SpentCurrency(const std::string& /*currencyType*/, double /*amount*/) {}
    virtual void SummonCharge() {}
    virtual void SummonChargedMax() {}
    virtual void Timer(int /*minutes*/, int /*session*/) {}
    virtual void TotalCurrency(const std::string& /*currencyType*/, double /*amount*/) {}
    virtual void UniquePurchase() {}
    virtual void LevelStarted(int /*currentLevel*/, int /*currentWorld*/, int /*difficulty*/) {}
    virtual void WaveComplete(int /*currentWave*/) {}
    virtual void LevelComplete(int /*currentLevel*/, int /*currentWorld*/, int /*difficulty*/) {}
    virtual void WaveFail(int /*currentWave*/) {}
    virtual void LevelFail(int /*currentLevel*/, int /*currentWorld*/, int /*difficulty*/) {}
    virtual void RankUp(GeneratorType /*generatorType*/, int /*rank*/) {}
    virtual void WaveProgression(int /*currentWave*/) {}
    virtual void AdFailed(const AdsManager::AdInfo& /*adInfo*/) {}
    virtual void LimitedOfferPurchase(const LimitedOffer& /*offer*/, const std::string& /*size*/,
                                      const std::vector<RewardConfig>& /*rewards*/) {}
    virtual void LimitedOfferFailed(const LimitedOffer& /*offer*/, const std::string& /*size*/,
                                    const std::vector<RewardConfig>& /*rewards*/) {}
    virtual void SaveFailed() {}
};

}  // namespace dusk::idle_analytics
