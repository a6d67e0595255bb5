/*
 * Runs rewarded ads through one registered manager, which the static calls look up and without
 * which they do nothing. Start-up waits for the remote values, reads the hourly limit and sets up
 * the back end. ShowRewardedAd hands over a placement; the answer comes back through AdFinished or
 * AdFailed, which end the pause and raise the listeners' events. The save data holds the times of
 * finished ads, pruned on each tick, and the stack of unpaid ads.
 */
#include "online/AdsManager.h"

#include <chrono>

#include "core/config/RemoteConfigurationManager.h"
#include "core/save/DataManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "online/AdsSaveFile.h"
#include "online/AnalyticsManager.h"
#include "online/AppLovinAdsManager.h"
#include "online/IAdsManager.h"
#include "platform/Json.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

namespace {

struct Shared {
    engine::Ref<AdsManager> instance;
    std::optional<int64_t> testTime;
    std::string lastPlacement;
};
// A function-local static is built at first use, so a static call made early in start-up still
// finds it ready.
engine::ProcessValue<Shared>& State() {
    static engine::ProcessValue<Shared> state;
    return state;
}

// The remote "Ad Network" value.
struct AdNetworkSettings {
    int limit = 10;
    std::string android;
};
DUSK_RECORD(AdNetworkSettings, "AdsManager+AdNetworkSettings", (), (limit, android))

}  // namespace

AdsManager::AdsManager() : data(std::make_shared<AdsSaveFile>()) {}
AdsManager::~AdsManager() = default;

AdsManager* AdsManager::Instance() { return (*State()).instance.get(); }

int64_t AdsManager::CurrentTime() {
    if ((*State()).testTime) return *(*State()).testTime;
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void AdsManager::SetCurrentTimeForTests(std::optional<int64_t> unixSeconds) {
    (*State()).testTime = unixSeconds;
}

const std::string& AdsManager::LastPlacement() { return (*State()).lastPlacement; }

void AdsManager::SetStandIn(bool ready, bool fails) {
    platform::LocalAdNetwork* network = platform::LocalAdNetwork::Installed();
    if (!network) return;
    network->settings.loadSeconds = 0;
    network->settings.playSeconds = 0;
    network->settings.closeAtEnd = true;
    network->settings.failLoads = !ready;
    network->settings.failDisplays = fails;
}

bool AdsManager::IsReady() {
    if (SettingsManager::AdsDisabled()) return false;
    AdsManager* m = Instance();
    if (!m) return false;
    // OnTick drops old entries, so the size is the count of the last hour: with a limit of 10, the
    // tenth ad closes the gate until one expires. The signed cast matters for a negative limit,
    // which then blocks every ad instead of turning into a huge unsigned number.
    if (static_cast<int64_t>(m->data->AdTimestamps.size()) >= m->adLimit) return false;
    return m->adsManager && m->adsManager->IsReady();
}

void AdsManager::ShowRewardedAd(const std::string& placement) {
    AdsManager* m = Instance();
    if (!m || !m->adsManager) return;
    // The start is reported and the placement stored before the hand-over, so a back end that
    // answers within the call finds both in place.
    AnalyticsManager::BeginRewardedAd(placement);
    (*State()).lastPlacement = placement;
    m->adsManager->ShowRewardedAd(placement);
}

void AdsManager::AddListeners(const Handler& finished, const Handler& failed) {
    AdsManager* m = Instance();
    if (!m) return;
    m->onFinished.Add(finished);
    m->onFailed.Add(failed);
}

void AdsManager::RemoveListeners(const Handler& finished, const Handler& failed) {
    AdsManager* m = Instance();
    if (!m) return;
    m->onFinished.Remove(finished);
    m->onFailed.Remove(failed);
}

void AdsManager::AdFinished(const std::string& placement) {
    AdsManager* m = Instance();
    if (!m) return;
    // Ends the pause first, so the listeners run with time moving again.
    UnPause();
    m->onFinished.Raise();
    // Only finished ads get a timestamp; failed ones use up nothing of the hourly limit.
    m->data->AdTimestamps.push_back(CurrentTime());
    AnalyticsManager::FinishedRewardedAd(placement);
    m->Save();
}

void AdsManager::AdFailed(const std::string& /*placement*/) {
    AdsManager* m = Instance();
    if (!m) return;
    UnPause();
    m->onFailed.Raise();
}

void AdsManager::Pause() {
    AdsManager* m = Instance();
    if (!m) return;
    m->isPaused = true;
    // Taken from the device clock, which runs on while the time scale is 0. Paused at 1000, the
    // limit is 1060 and the first tick at 1061 or later ends the pause.
    m->unpauseAt = CurrentTime() + kMaxPauseSeconds;
    engine::Time::SetScale(0);
}

void AdsManager::UnPause() {
    AdsManager* m = Instance();
    if (!m) return;
    m->isPaused = false;
    // Goes to 1 whatever the scale was before, also when no pause was running.
    engine::Time::SetScale(1);
}

void AdsManager::StackAd(const std::string& maxAdInfo) {
    AdsManager* m = Instance();
    if (!m) return;
    auto& stack = m->data->AdInfoStack;
    // An entry still here means PopAd never came for it, possibly since an earlier session, as the
    // stack is saved. It is reported once and removed before the new ad takes its place.
    if (!stack.empty()) {
        // The ad behind it was shown and never paid.
        const AdInfo unanswered = stack.top();
        stack.pop();
        AnalyticsManager::AdFailed(unanswered);
    }
    stack.push(AdInfo(maxAdInfo));
    m->Save();
}

void AdsManager::PopAd() {
    AdsManager* m = Instance();
    if (!m) return;
    if (!m->data->AdInfoStack.empty()) m->data->AdInfoStack.pop();
    m->Save();
}

bool AdsManager::LoadSaveFile() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<AdsSaveFile> save = record.Share<AdsSaveFile>();
    if (record && !save)
        engine::Log::Warning("[AdsManager] \"{}\" is not an ads record", StaticKey);
    // `data` is never left null: a missing record or one of another type gives an empty save, and
    // the result is false.
    data = save ? save : std::make_shared<AdsSaveFile>();
    return save != nullptr;
}

void AdsManager::Save() { DataManager::Enqueue(StaticKey, platform::Object(data)); }

void AdsManager::OnCreate() {
    if (Instance() && Instance() != this) {
        // The first manager stays. The flag keeps this one from starting a back end or ticking
        // should it still get calls before it is gone.
        duplicate = true;
        engine::Engine::Destroy(object());
        return;
    }
    (*State()).instance = this;
    LoadSaveFile();
}

void AdsManager::OnStart() {
    if (!duplicate) StartRoutine(StartUp());
}

engine::Routine<> AdsManager::StartUp() {
    if (!RemoteConfigurationManager::IsReady())
        co_await engine::Until([] { return RemoteConfigurationManager::IsReady(); });
    ChooseBackend();
}

void AdsManager::SetAdNetworkFromRemoteConfig() {
    try {
        const auto config = platform::RemoteConfigService::Instance().appConfig();
        // Starts from the current limit, so a value without "limit" leaves it as it is.
        AdNetworkSettings remote{adLimit, {}};
        platform::json::Read(config ? config->GetJson("Ad Network", "{}") : "{}", remote);
        adLimit = remote.limit;
        // Every name selects the one network there is.
        adNetwork = AdNetwork::AppLovin;
    } catch (const std::exception&) {
        engine::Log::Error(
            "[AdsManager] Couldn't fetch ad network from remote config, using default.");
        // The limit is assigned only after a successful read, so a failure leaves it unchanged
        // too.
        adNetwork = defaultAdNetworkAndroid;
    }
}

void AdsManager::ChooseBackend() {
    // A second call does nothing once a back end is set; if none was found, a later call tries
    // again.
    if (adsManager || duplicate) return;
    SetAdNetworkFromRemoteConfig();
    if (adNetwork == AdNetwork::AppLovin) adsManager = AppLovinAdsManager::Instance();
    if (adsManager) adsManager->Setup();
}

void AdsManager::OnTick() {
    if (duplicate) return;
    if (isPaused && CurrentTime() > unpauseAt) UnPause();
    // Entries exactly an hour old still count.
    auto& stamps = data->AdTimestamps;
    const int64_t now = CurrentTime();
    for (auto it = stamps.begin(); it != stamps.end();) {
        // An ad finished at 1000 still counts at 4600 and goes at 4601. erase returns the next
        // entry, so the iterator moves on only in the other branch.
        if (*it + kCapWindowSeconds < now) {
            it = stamps.erase(it);
            Save();
        } else {
            ++it;
        }
    }
}

void AdsManager::OnDestroy() {
    // A duplicate being destroyed must not unregister the real manager or end its pause.
    if (Instance() == this) {
        // No later tick of this manager could end the pause, so the game would stay frozen.
        if (isPaused) engine::Time::SetScale(1);
        (*State()).instance = nullptr;
    }
}

void AdsManager::SetIsAgeRestrictedUser(bool restricted) {
    engine::Log::Info("AdsManager: age-restricted user {}", restricted);
    platform::AdMediation::Instance().SetIsAgeRestrictedUser(restricted);
}

void AdsManager::SetHasUserConsent(bool consent) {
    engine::Log::Info("AdsManager: user consent {}", consent);
    platform::AdMediation::Instance().SetHasUserConsent(consent);
}

}  // namespace dusk
