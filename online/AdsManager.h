#pragma once
// The one entry to rewarded ads for every feature: whether an ad can be shown now, showing one
// for a named placement, and the finished and failed callbacks of the ad on screen. It freezes
// the game while an ad plays (60 s at most), caps the ads finished per rolling hour, and keeps
// the ads shown and never paid in "ads.save", so one cut off by a quit is reported next time.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/save/IDataProvider.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "online/AdNetwork.h"
#include "platform/Record.h"

namespace dusk {

class IAdsManager;
struct AdsSaveFile;

class AdsManager : public engine::Behaviour, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "ads.save";
    static constexpr int64_t kCapWindowSeconds = 3600;
    static constexpr int64_t kMaxPauseSeconds = 60;

    // An ad that was shown and whose reward has not arrived.
    struct AdInfo {
        // The ad service's description of the shown ad, as the JSON text it gives.
        std::string MaxAdInfo;

        AdInfo() = default;
        explicit AdInfo(std::string maxAdInfo) : MaxAdInfo(std::move(maxAdInfo)) {}
        bool operator==(const AdInfo&) const = default;
    };

    using Handler = engine::Delegate<>;

    AdNetwork defaultAdNetworkAndroid = AdNetwork::AppLovin;
    AdNetwork adNetwork = AdNetwork::AppLovin;
    engine::Event<> onFailed;
    engine::Event<> onFinished;
    // Most finished ads per rolling hour; a remote "Ad Network" without "limit" keeps it.
    int adLimit = 10;
    // Unix seconds after which a pause for an ad ends by itself.
    int64_t unpauseAt = 0;
    bool isPaused = false;

    AdsManager();
    ~AdsManager() override;

    static AdsManager* Instance();

    // In order: false with ads switched off, false at the hourly cap, else the back end's answer
    // (false without a manager or back end).
    static bool IsReady();
    // Reports the start, then hands the placement to the back end; nothing without one.
    static void ShowRewardedAd(const std::string& placement);
    static void AddListeners(const Handler& finished, const Handler& failed);
    static void RemoveListeners(const Handler& finished, const Handler& failed);

    // The back end's answers.
    static void AdFinished(const std::string& placement);
    static void AdFailed(const std::string& placement);
    static void Pause();
    static void UnPause();
    // Bookkeeping of ads shown and not paid: a new one reports the previous as failed.
    static void StackAd(const std::string& maxAdInfo);
    static void PopAd();

    // Device UTC time in Unix seconds (a test may set it).
    static int64_t CurrentTime();
    static void SetCurrentTimeForTests(std::optional<int64_t> unixSeconds);
    // The placement of the last ad handed to a back end (empty before any).
    static const std::string& LastPlacement();
    // Test switch of the local ad network: ads load and play at once (closed at their end),
    // never load when not `ready`, and fail to display when `fails`.
    static void SetStandIn(bool ready, bool fails);
    // The mediation service's two privacy flags; passed on to the mediation service.
    static void SetIsAgeRestrictedUser(bool restricted);
    static void SetHasUserConsent(bool consent);

    // Reads "Ad Network", takes the back end of the chosen network and starts it. The start-up
    // does this once the remote values are in; tests call it directly. Once per manager.
    void ChooseBackend();
    IAdsManager* Backend() const { return adsManager; }

    const AdsSaveFile& SaveData() const { return *data; }
    bool LoadSaveFile();
    std::shared_ptr<AdsSaveFile> CreateSaveData() { return data; }
    void Save();
    std::string Key() const override { return StaticKey; }

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

  private:
    void SetAdNetworkFromRemoteConfig();
    engine::Routine<> StartUp();

    IAdsManager* adsManager = nullptr;
    std::shared_ptr<AdsSaveFile> data;
    bool duplicate = false;
};
DUSK_RECORD(AdsManager::AdInfo, "AdsManager+AdInfo", (), (MaxAdInfo))

}  // namespace dusk
