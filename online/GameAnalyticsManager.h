#pragma once
// The back end of the design-event service: ad placements and plain events as design events,
// money purchases as business events. It is on only when the remote "GameAnalytics" value
// switches it on and both keys are there (from that value or the settings); a value that does
// not read leaves it off for the run.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "online/IAnalyticsManager.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk::idle_analytics {

class GameAnalyticsManager : public engine::Behaviour, public IAnalyticsManager {
  public:
    struct RemoteSettings {
        std::string AndroidGame;
        std::string AndroidSecret;
        bool enabled = false;
        std::string IOSGame;
        std::string IOSSecret;
    };

    std::optional<RemoteSettings> config;

    // A price in whole hundredths of its unit, cut toward zero (4.99 is 499).
    static int64_t Hundredths(const platform::Decimal& price);
    // Subscribed to the hub.
    bool Active() const { return active; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void BeginRewardedAd(const std::string& placement) override;
    void FailedRewardedAd(const std::string& placement) override;
    void FinishedRewardedAd(const std::string& placement) override;
    void Event(const std::string& eventName) override;
    void ShopItemBoughtWithMoney(const platform::StoreProduct& product) override;

  private:
    static void Design(const std::string& eventId);
    bool active = false;
};

DUSK_RECORD(GameAnalyticsManager::RemoteSettings, "GameAnalyticsManager+RemoteSettings", (),
            (AndroidGame, AndroidSecret, enabled, IOSGame, IOSSecret))

}  // namespace dusk::idle_analytics
