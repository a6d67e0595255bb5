/*
 * Connects the rewarded ads of the mediation SDK to AdsManager. Setup settles the ids and starts
 * the SDK, whose initialized event leads to InitializeRewardedAds, which hooks the ad events and
 * loads the first ad. ShowRewardedAd queues the feature's placement, and the SDK's later events
 * take it out again to report it as finished or failed. After an ad closes or fails to display the
 * next one is requested at once, while failed loads are retried with growing delays.
 */
#include "online/AppLovinAdsManager.h"

#include <algorithm>
#include <cmath>

#include "core/config/ServiceKeys.h"
#include "core/settings/SettingsManager.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "online/AdsManager.h"
#include "online/AnalyticsManager.h"
#include "platform/Json.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

namespace {
engine::ProcessValue<engine::Ref<AppLovinAdsManager>>& First() {
    static engine::ProcessValue<engine::Ref<AppLovinAdsManager>> first;
    return first;
}
platform::AdMediation& Sdk() { return platform::AdMediation::Instance(); }
}  // namespace

AppLovinAdsManager* AppLovinAdsManager::Instance() { return (*First()).get(); }

// The wait doubles with each failed load in a row: 2 s after the first, 4 s after the second, 8 s
// after the third, until the exponent reaches its cap.
double AppLovinAdsManager::BackoffSeconds(int failures) {
    return std::pow(2.0, std::min(kMaxBackoffExponent, failures));
}

void AppLovinAdsManager::OnCreate() {
    // The first component created stays the instance; a later one does not replace it, but still
    // gets its own key and unit id below.
    if (!Instance()) *First() = this;
    const ServiceKeys& keys = ServiceKeys::Get();
    SDK_KEY = keys.adSdkKey;
    placementId = keys.adUnitId;
}

bool AppLovinAdsManager::IsReady() const { return Sdk().IsRewardedAdReady(placementId); }

bool AppLovinAdsManager::TryLoadRemoteConfig(RemoteSettings& remoteSettings) const {
    // Reading goes into a local copy that starts from the ids in use. If the text fails halfway,
    // the half-filled copy is dropped and the caller gets default settings with false.
    RemoteSettings read{placementId, placementId, SDK_KEY, false};
    try {
        const auto config = platform::RemoteConfigService::Instance().appConfig();
        platform::json::Read(config ? config->GetJson("AppLovin", "{}") : "{}", read);
    } catch (const std::exception& e) {
        // The message may quote the text, which may carry the key: not logged.
        engine::Log::Warning("[AppLovin] the remote settings do not read; the built-in ones stay");
        remoteSettings = {};
        return false;
    }
    remoteSettings = read;
    return true;
}

// Must follow OnCreate, which fills in the built-in key and unit id that stay in force when the
// remote settings cannot be read.
void AppLovinAdsManager::Setup() {
    RemoteSettings remote;
    if (TryLoadRemoteConfig(remote)) {
        SDK_KEY = remote.sdkKey;
        placementId = remote.placementIdAndroid;
    }
    platform::AdMediation& sdk = Sdk();
    // An SDK that is already running needs no key and no start, so the ad events are hooked
    // straight away.
    if (sdk.IsInitialized()) {
        InitializeRewardedAds();
        return;
    }
    sdk.SetVerboseLogging(true);
    sdk.SetSdkKey(SDK_KEY);
    SetUserRelatedAdsSettings();
    // Hooked before Initialize is called, so the event is not missed even if the SDK raises it
    // inside that call. The key and the user flags are set earlier so that they are in place when
    // it starts.
    sdk.Initialized.Add(this, &AppLovinAdsManager::InitializeRewardedAds);
    sdk.Initialize();
}

// Called by Setup ahead of the SDK start and again on each settings change while the component is
// enabled. The ads-disabled setting is passed as the age-restricted flag, consent is the inverse
// of the no-personalized-ads setting, and do-not-sell is set whatever the settings say.
void AppLovinAdsManager::SetUserRelatedAdsSettings() {
    platform::AdMediation& sdk = Sdk();
    sdk.SetIsAgeRestrictedUser(SettingsManager::AdsDisabled());
    sdk.SetHasUserConsent(!SettingsManager::NoPersonalizedAds());
    sdk.SetDoNotSell(true);
}

void AppLovinAdsManager::OnEnable() {
    SettingsManager::AdsSettingsChanged.Add(this, &AppLovinAdsManager::SetUserRelatedAdsSettings);
}
void AppLovinAdsManager::OnDisable() {
    SettingsManager::AdsSettingsChanged.Remove(this,
                                               &AppLovinAdsManager::SetUserRelatedAdsSettings);
}

void AppLovinAdsManager::InitializeRewardedAds() {
    // Removing itself first keeps a repeated initialized event from starting a second chain of
    // loads.
    Sdk().Initialized.Remove(this, &AppLovinAdsManager::InitializeRewardedAds);
    // The events are hooked before the first load, so its result is heard.
    Subscribe(true);
    StartRoutine(LoadRewardedAd(0));
}

void AppLovinAdsManager::OnDestroy() {
    // The component may go away while the SDK is still starting, so this hook is removed here as
    // well.
    Sdk().Initialized.Remove(this, &AppLovinAdsManager::InitializeRewardedAds);
    Subscribe(false);
    if (Instance() == this) *First() = nullptr;
}

void AppLovinAdsManager::Subscribe(bool on) {
    // Makes repeated calls harmless: a second Subscribe(true) would otherwise hook each handler
    // twice and handle each ad event twice, and OnDestroy can call Subscribe(false) without
    // knowing whether ads ever started.
    if (subscribed == on) return;
    subscribed = on;
    platform::AdMediation& sdk = Sdk();
    const auto hook = [this, on](auto& event, auto method) {
        if (on)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    using A = AppLovinAdsManager;
    // The same list serves for adding and removing, so an event added here is also unhooked on
    // destruction.
    hook(sdk.RewardedAdLoaded, &A::OnRewardedAdLoadedEvent);
    hook(sdk.RewardedAdLoadFailed, &A::OnRewardedAdLoadFailedEvent);
    hook(sdk.RewardedAdDisplayed, &A::OnRewardedAdDisplayedEvent);
    hook(sdk.RewardedAdClicked, &A::OnRewardedAdClickedEvent);
    hook(sdk.RewardedAdRevenuePaid, &A::OnRewardedAdRevenuePaidEvent);
    hook(sdk.RewardedAdHidden, &A::OnRewardedAdHiddenEvent);
    hook(sdk.RewardedAdFailedToDisplay, &A::OnRewardedAdFailedToDisplayEvent);
    hook(sdk.RewardedAdReceivedReward, &A::OnRewardedAdReceivedRewardEvent);
}

engine::Routine<> AppLovinAdsManager::LoadRewardedAd(double delay) {
    // Game time: a delay does not run out while an ad freezes the game.
    if (delay > 0) co_await engine::Seconds(delay);
    // The ad is requested before the wait for the analytics hub, so a late hub delays only the
    // report and not the ad.
    Sdk().LoadRewardedAd(placementId);
    if (!AnalyticsManager::IsReady())
        co_await engine::Until([] { return AnalyticsManager::IsReady(); });
    AnalyticsManager::RequestRewardedAd(placementId);
}

void AppLovinAdsManager::ShowRewardedAd(const std::string& placement) {
    // Queued before the SDK is called, so an event raised during that call already finds its
    // placement.
    QueuedPlacements.push_back(placement);
    rewarded = false;
    Sdk().ShowRewardedAd(placementId);
    // adInfo describes the last ad loaded; until one has loaded there is nothing to stack. The
    // entry is popped when the reward arrives.
    if (adInfo) AdsManager::StackAd(adInfo->ToJson());
}

// Hands out placements oldest first, each one once. The empty check is needed because front() on
// an empty container is undefined.
std::string AppLovinAdsManager::TakePlacement() {
    if (QueuedPlacements.empty()) return {};
    std::string p = std::move(QueuedPlacements.front());
    QueuedPlacements.pop_front();
    return p;
}

void AppLovinAdsManager::OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/,
                                                 const platform::MediationAdInfo& info) {
    adInfo = info;
    // A successful load ends the run of failures, so the next failed load waits 2 s again.
    retryAttempt = 0;
}

void AppLovinAdsManager::OnRewardedAdLoadFailedEvent(const std::string& /*adUnitId*/,
                                                     const platform::MediationError& /*error*/) {
    ++retryAttempt;
    StartRoutine(LoadRewardedAd(BackoffSeconds(retryAttempt)));
}

void AppLovinAdsManager::OnRewardedAdDisplayedEvent(const std::string& /*adUnitId*/,
                                                    const platform::MediationAdInfo& /*info*/) {
    AdsManager::Pause();
}

void AppLovinAdsManager::OnRewardedAdClickedEvent(const std::string& /*adUnitId*/,
                                                  const platform::MediationAdInfo& /*info*/) {}

void AppLovinAdsManager::OnRewardedAdRevenuePaidEvent(const std::string& /*adUnitId*/,
                                                      const platform::MediationAdInfo& /*info*/) {}

void AppLovinAdsManager::OnRewardedAdHiddenEvent(const std::string& /*adUnitId*/,
                                                 const platform::MediationAdInfo& /*info*/) {
    StartRoutine(LoadRewardedAd(0));
    // Ends the pause begun in OnRewardedAdDisplayedEvent, before a failure is reported below.
    AdsManager::UnPause();
    // Closed before its reward: the showing feature hears a failure now, or its listeners would
    // stay attached and the next feature's finished ad would pay them too.
    if (!rewarded && !QueuedPlacements.empty()) AdsManager::AdFailed(TakePlacement());
    // Cleared for the next ad. For a rewarded one the placement was already taken by the reward
    // event, so closing it reports nothing more.
    rewarded = false;
}

void AppLovinAdsManager::OnRewardedAdFailedToDisplayEvent(
    const std::string& /*adUnitId*/, const platform::MediationError& /*error*/,
    const platform::MediationAdInfo& /*info*/) {
    // Taking the placement here leaves no entry behind for a later close event to report as a
    // second failure. There is no UnPause, as the pause begins only once an ad is displayed.
    AdsManager::AdFailed(TakePlacement());
    StartRoutine(LoadRewardedAd(0));
}

void AppLovinAdsManager::OnRewardedAdReceivedRewardEvent(
    const std::string& /*adUnitId*/, const platform::MediationReward& /*reward*/,
    const platform::MediationAdInfo& /*info*/) {
    AdsManager::PopAd();
    // Set before AdFinished runs its listeners, so a close event raised meanwhile does not count
    // this ad as unrewarded.
    rewarded = true;
    AdsManager::AdFinished(TakePlacement());
}

}  // namespace dusk
