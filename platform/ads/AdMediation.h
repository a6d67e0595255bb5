#pragma once
// The rewarded-ad mediation the game's ad back end talks to: initialisation, privacy flags,
// loading and showing a rewarded ad unit, and the eight rewarded-ad events. Events are raised on
// the main thread, always on a later frame than the call that caused them. The SDK key is a
// secret: no mediation logs it.
#include <memory>
#include <string>

#include "engine/Event.h"

namespace dusk::platform {

// What the mediation tells of a loaded ad. Only descriptive fields: no key or receipt.
struct MediationAdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string networkPlacement;
    double revenue = 0;
    // {"networkName", "networkPlacement", "adUnitId", "revenue"} as JSON text.
    std::string ToJson() const;
};

struct MediationError {
    int code = 0;
    std::string message;
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

class AdMediation {
  public:
    virtual ~AdMediation() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    // Raises Initialized once done.
    virtual void Initialize() = 0;
    // Raises RewardedAdLoaded or RewardedAdLoadFailed.
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    // Displayed, then (when watched to the end) ReceivedReward, then Hidden; or FailedToDisplay.
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    engine::Event<> Initialized;
    engine::Event<const std::string&, const MediationAdInfo&> RewardedAdLoaded;
    engine::Event<const std::string&, const MediationError&> RewardedAdLoadFailed;
    engine::Event<const std::string&, const MediationAdInfo&> RewardedAdDisplayed;
    engine::Event<const std::string&, const MediationAdInfo&> RewardedAdClicked;
    engine::Event<const std::string&, const MediationAdInfo&> RewardedAdRevenuePaid;
    engine::Event<const std::string&, const MediationAdInfo&> RewardedAdHidden;
    engine::Event<const std::string&, const MediationError&, const MediationAdInfo&>
        RewardedAdFailedToDisplay;
    engine::Event<const std::string&, const MediationReward&, const MediationAdInfo&>
        RewardedAdReceivedReward;

    // The mediation in use: the local ad network unless another was installed.
    static AdMediation& Instance();
    // Replaces it (null: a new local network) until the next process reset.
    static void Install(std::shared_ptr<AdMediation> mediation);
};

}  // namespace dusk::platform
