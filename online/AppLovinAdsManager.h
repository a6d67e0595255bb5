#pragma once
// The ad back end over the rewarded-ad mediation: it starts the mediation with the player's
// privacy choices, keeps a rewarded ad loaded (retrying after 2, 4 ... 64 s of game time), and
// turns the mediation's events into the ads manager's answers. Its key and ad unit come from
// the settings, or from a remote "AppLovin" value; absent remote fields keep them.
#include <deque>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "online/IAdsManager.h"
#include "platform/Record.h"
#include "platform/ads/AdMediation.h"

namespace dusk {

class AppLovinAdsManager : public engine::Behaviour, public IAdsManager {
  public:
    struct RemoteSettings {
        std::string placementIdAndroid;
        std::string placementIdIOS;
        std::string sdkKey;
        bool debug = false;
    };

    static constexpr int kMaxBackoffExponent = 6;

    std::string placementId;
    // The last loaded ad's record; kept after showing.
    std::optional<platform::MediationAdInfo> adInfo;
    int retryAttempt = 0;
    // Game placements of ads shown and not answered, oldest first.
    std::deque<std::string> QueuedPlacements;

    // The first back end made.
    static AppLovinAdsManager* Instance();

    bool IsReady() const override;
    void Setup() override;
    void ShowRewardedAd(const std::string& placement) override;

    void SetUserRelatedAdsSettings();
    void InitializeRewardedAds();
    // Waits `delay` seconds of game time, then loads and reports the request.
    engine::Routine<> LoadRewardedAd(double delay);
    // The remote "AppLovin" value over the current key and unit; false when it does not read.
    bool TryLoadRemoteConfig(RemoteSettings& remoteSettings) const;
    // The load delay after `failures` failed loads in a row.
    static double BackoffSeconds(int failures);
    // Set up with a key (never shown).
    bool HasSdkKey() const { return !SDK_KEY.empty(); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnRewardedAdLoadedEvent(const std::string& adUnitId,
                                 const platform::MediationAdInfo& info);
    void OnRewardedAdLoadFailedEvent(const std::string& adUnitId,
                                     const platform::MediationError& error);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId,
                                    const platform::MediationAdInfo& info);
    void OnRewardedAdClickedEvent(const std::string& adUnitId,
                                  const platform::MediationAdInfo& info);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId,
                                      const platform::MediationAdInfo& info);
    void OnRewardedAdHiddenEvent(const std::string& adUnitId,
                                 const platform::MediationAdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                          const platform::MediationError& error,
                                          const platform::MediationAdInfo& info);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                         const platform::MediationReward& reward,
                                         const platform::MediationAdInfo& info);
    void Subscribe(bool on);
    std::string TakePlacement();

    std::string SDK_KEY;
    bool subscribed = false;
    // The ad on screen paid its reward.
    bool rewarded = false;
};
DUSK_RECORD(AppLovinAdsManager::RemoteSettings, "AppLovinAdsManager+RemoteSettings", (),
            (placementIdAndroid, placementIdIOS, sdkKey, debug))

}  // namespace dusk
