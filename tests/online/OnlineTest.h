#pragma once
// The online services on the embedded back end in a folder of the test's own: a seeded run (the
// back end answers one frame after each call), a login controller with the parts of its popup,
// and helpers to log in as a guest or through the platform sign-in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/DateTimeManager.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "online/LoginController.h"
#include "online/PlayFabManager.h"
#include "platform/Preferences.h"
#include "platform/app/AppInfo.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/PlatformSignIn.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {

class OnlineTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        StartGame();
    }
    // What a start of the game sets up on the test's folder (again after a Restart, which
    // stands for the process being killed): the back end on its folder, the saves, the scenes
    // and the login controller.
    void StartGame() {
        engine::Application::seed = 1;
        platform::AppInfo::SetVersion("1.5");
        DateTimeManager::SetNtpServer("127.0.0.1", 9);
        backend = std::make_shared<platform::EmbeddedBackend>(dir / "Backend");
        platform::GameBackend::Install(backend);
        platform::PlatformSignIn::SetPrompt([this](const std::string&) {
            ++prompts;
            return platform::CompleteNextFrame(acceptSignIn);
        });
        Store().Load();
        engine::Scenes::Register(0, "Boot", [](engine::Scene&) {});
        engine::Scenes::Register(1, "Main", [](engine::Scene&) {});
        engine::Scenes::Load(0);
        RunFrames(1);
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("LoginController");
        o.SetActive(false);
        controller = &o.AddComponent<LoginController>();
        for (auto* part :
             {&controller->Container, &controller->AccountView, &controller->ChangeButton,
              &controller->GuestView, &controller->SocialView, &controller->ConnectView,
              &controller->ErrorView}) {
            engine::SceneObject& child = o.CreateChild("Part");
            child.SetActive(false);
            *part = child;
        }
        o.SetActive(true);
    }
    void TearDown() override {
        engine::Application::seed.reset();
        SaveStoreTest::TearDown();
    }
    // The back end's worker may still be finishing a job in the data folder: it is joined
    // before the folder goes.
    void BeforeRemovingTheFolder() override {
        platform::GameBackend::Install(nullptr);
        backend.reset();
    }

    static play_fab::PlayFabManager& Manager() { return *play_fab::PlayFabManager::Instance(); }
    static play_fab::PlayFabCloudSave& Cloud() {
        return *play_fab::PlayFabManager::CloudSaveService();
    }
    static play_fab::PlayFabAuthService& Auth() { return *play_fab::PlayFabManager::AuthService(); }

    // Starts a login and answers the popup; true once logged in within `frames`.
    bool LogIn(bool social, bool loadCloud = true, int frames = 600) {
        LoginController::Login(loadCloud);
        RunFrames(1);
        if (social)
            controller->PressedSocial();
        else
            controller->PressedGuest();
        return RunUntil([] { return LoginController::LoggedIn(); }, frames);
    }
    static bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            RunFrames(1);
        }
        return done();
    }
    // Runs frames while `running` holds (at most `seconds`), and gives the game seconds from
    // each change of `state` to Retry until the next try (Retry to Pending).
    static std::vector<double> RetryWaits(const std::function<play_fab::OperationState()>& state,
                                          const std::function<bool()>& running, int seconds) {
        using play_fab::OperationState;
        std::vector<double> waits;
        double failedAt = 0;
        OperationState last = state();
        for (int i = 0; i < seconds * 60 && running(); ++i) {
            RunFrames(1);
            const OperationState now = state();
            if (now == OperationState::Retry && last != OperationState::Retry)
                failedAt = engine::Time::time();
            if (now == OperationState::Pending && last == OperationState::Retry)
                waits.push_back(engine::Time::time() - failedAt);
            last = now;
        }
        return waits;
    }
    // No log line since the test began holds `secret`.
    static bool NeverLogged(const std::string& secret) {
        return !secret.empty() && CountLines(secret) == 0;
    }

    std::shared_ptr<platform::EmbeddedBackend> backend;
    LoginController* controller = nullptr;
    bool acceptSignIn = true;
    int prompts = 0;
};

}  // namespace dusk::test
