#pragma once
// The back end of the attribution service: ad placements, the play-time minutes, the first
// purchase and wave progress as in-app events. It listens only while the service is on.
#include <string>

#include "engine/Behaviour.h"
#include "online/IAnalyticsManager.h"

namespace dusk::idle_analytics {

class AppsFlyerAnalyticsManager : public engine::Behaviour, public IAnalyticsManager {
  public:
    void OnStart() override;
    void OnDestroy() override;

    void BeginRewardedAd(const std::string& placement) override;
    void FailedRewardedAd(const std::string& placement) override;
    void FinishedRewardedAd(const std::string& placement) override;
    void Timer(int minutes, int session) override;
    void UniquePurchase() override;
    void WaveProgression(int currentWave) override;
    // Outside the hub's operations; nothing calls it and it sends nothing.
    void InventoryBoost(const std::string& boostType, const std::string& itemType,
                        const std::string& itemId);
};

}  // namespace dusk::idle_analytics
