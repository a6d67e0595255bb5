#pragma once
// The start-up chain on the game's own scene builders: the save store on a data folder of the
// test's own, a seeded run (platform requests complete at the next frame start), network time asked
// of a loopback port where nothing answers, and a remote configuration service of the test's own
// whose fetches complete at the next frame start with the values and status the test sets.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/CampaignManager.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/SceneTransitioner.h"
#include "core/time/DateTimeManager.h"
#include "engine/Application.h"
#include "engine/Dispatch.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/fx/Camera.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "platform/app/AppInfo.h"
#include "platform/remote/RemoteConfig.h"
#include "scenes/Game.h"
#include "scenes/StartupScenes.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {

class FakeRemoteConfig : public platform::RemoteConfigService {
  public:
    // Environment id to its values (a JSON object); a missing one has no values.
    std::map<std::string, std::string> environments;
    // How every fetch ends.
    platform::ConfigRequestStatus outcome = platform::ConfigRequestStatus::Success;
    int fetches = 0;
    std::string address;

    void SetEnvironmentID(std::string id) override { env_ = std::move(id); }
    const std::string& environmentId() const override { return env_; }
    void FetchConfigs() override {
        ++fetches;
        status_ = platform::ConfigRequestStatus::Pending;
        engine::MainThread::Post([this, env = env_] {
            const bool ok = outcome == platform::ConfigRequestStatus::Success;
            auto it = environments.find(env);
            const std::string values = ok && it != environments.end() ? it->second : "{}";
            config_ = std::make_shared<const platform::RuntimeConfig>(
                platform::RuntimeConfig::Parse(env, values));
            status_ = outcome;
            platform::ConfigResponse response;
            response.status = outcome;
            response.requestOrigin =
                ok ? platform::ConfigOrigin::Remote : platform::ConfigOrigin::Default;
            FetchCompleted.Raise(response);
        });
    }
    std::shared_ptr<const platform::RuntimeConfig> appConfig() const override { return config_; }
    platform::ConfigRequestStatus requestStatus() const override { return status_; }
    std::string sourceAddress() const override { return address; }

  private:
    std::string env_;
    std::shared_ptr<const platform::RuntimeConfig> config_;
    platform::ConfigRequestStatus status_ = platform::ConfigRequestStatus::None;
};

// A manager of the transitioner's list that counts its loads.
class CountingManager : public ScriptableSingletonManagerBase {
  public:
    int loads = 0;
    void InternalLoad() override { ++loads; }
};

// The shipped assets' environment ids (assets/Managers/RemoteConfigurationManager.json).
inline constexpr const char* kRedirectEnvironment = "5f3c2a9e-7b41-4d8e-9c06-2e1f8a7d4b30";
inline constexpr const char* kGameEnvironment = "2c6e9d14-83a7-4b5f-b0d2-7e4a1f9c3856";
inline constexpr int kTombsScene = 7;

class StartupTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        oldSeed = engine::Application::seed;
        engine::Application::seed = 1;
        DateTimeManager::SetNtpServer("127.0.0.1", 9);
        platform::AppInfo::SetVersion("1.5");
        remote = std::make_shared<FakeRemoteConfig>();
        remote->environments[kRedirectEnvironment] = R"({"Redirect": {"fallbackEnvironment": ")" +
                                                     std::string(kGameEnvironment) +
                                                     R"(", "environments": []}})";
        remote->environments[kGameEnvironment] = ShippedValues(R"({"version": {"android": 1}})");
        platform::RemoteConfigService::Install(remote);
        // The whole game's registrations: the tutorial battle scenes are campaign battles.
        RegisterGame();
        RegisterPlainScene(kCampaignBattleScene, "Battle");
        RegisterPlainScene(kTombsScene, "Tombs");
    }
    void TearDown() override {
        SaveStoreTest::TearDown();
        engine::Application::seed = oldSeed;
    }

    // The game environment's shipped values with `appValues` as its "App Values": what the back
    // end serves. Assets loaded before the first fetch take every key from it, and a key it
    // lacked would give them their defaults.
    static std::string ShippedValues(const std::string& appValues) {
        std::ifstream in(std::string(DUSK_SOURCE_DIR) + "/assets/remote/" + kGameEnvironment +
                         ".json");
        nlohmann::json values = nlohmann::json::parse(in);
        values["App Values"] = nlohmann::json::parse(appValues);
        return values.dump();
    }

    static void RegisterPlainScene(int index, const std::string& name) {
        engine::Scenes::Register(index, name, [](engine::Scene& scene) {
            scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
        });
    }

    static SceneTransitioner& Transitioner() {
        SceneTransitioner* t = SceneTransitioner::Instance();
        if (!t) throw std::logic_error("no scene transitioner");
        return *t;
    }
    static int ActiveIndex() {
        engine::Scene* s = engine::Scenes::Active();
        return s ? s->buildIndex() : -1;
    }
    static bool SplashUp() {
        engine::SceneObject* splash = engine::InputScript::FindPath("SceneTransitioner/Splash");
        return splash && splash->activeSelf();
    }
    // Only `index` is loaded, active, and the splash is down.
    static bool ShowingOnly(int index) {
        return ActiveIndex() == index && engine::Scenes::Loaded().size() == 1 && !SplashUp();
    }
    static engine::SceneObject* GuestButton() {
        return engine::InputScript::FindPath(
            "SceneTransitioner/LoginController/LoginPopup/Window/AccountView/GuestView/Guest");
    }
    // One frame; the login popup, when it asks, is answered with the guest (every start asks).
    static void Step() {
        engine::SceneObject* guest = GuestButton();
        if (guest && guest->activeInTree()) guest->GetComponent<engine::ui::Button>()->Submit();
        RunFrames(1);
    }
    // Runs frames (Step) until `done` holds (true) or `limit` frames passed (false).
    static bool RunUntil(const std::function<bool()>& done, int limit = 1500) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static bool RunUntilShowing(int index, int limit = 1500) {
        return RunUntil([index] { return ShowingOnly(index); }, limit);
    }
    static engine::SceneObject* AgreementAccept() {
        return engine::InputScript::FindPath("SceneTransitioner/AgreementPopup/Window/Accept");
    }
    // Presses Accept on the agreement popup once it shows.
    static bool AcceptTermsWhenAsked() {
        if (!RunUntil([] {
                engine::SceneObject* accept = AgreementAccept();
                return accept && accept->activeInTree();
            }))
            return false;
        AgreementAccept()->GetComponent<engine::ui::Button>()->Submit();
        return true;
    }
    // A player who accepted the terms and cleared stages before: boots into scene 1.
    void BootReturningPlayer() {
        CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 3);
        SettingsManager::SetAgreementAccepted(true);  // queued, so the start-up load finds it
        engine::Scenes::Load(0);
        ASSERT_TRUE(RunUntilShowing(1));
    }
    std::shared_ptr<FakeRemoteConfig> remote;
    std::optional<uint64_t> oldSeed;
};

}  // namespace dusk::test
