/*
 * Drives the login as one routine that waits on a flag set by the button handlers. A login starts
 * or joins the routine, which shows the popup, waits for a guest or social choice, hands over to
 * the back end's login and then stores the choice. A failure stops that routine and retires its
 * run number, and retry or back starts a new one. The static calls that drive the login act on the
 * one registered instance and do nothing without it.
 */
#include "online/LoginController.h"

#include <chrono>

#include "core/startup/IPlayerLogin.h"
#include "core/startup/SceneTransitioner.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "online/PlayFabManager.h"
#include "platform/Preferences.h"
#include "platform/app/Links.h"

namespace dusk {

namespace {
using platform::Preferences;
using play_fab::PlayFabManager;
}  // namespace

void LoginController::Show(engine::Ref<engine::SceneObject>& part, bool shown) {
    if (engine::SceneObject* o = part.get()) o->SetActive(shown);
}

void LoginController::Login(bool loadCloud) {
    LoginController* c = instance_->get();
    if (!c) return;
    c->Start(loadCloud);
}

void LoginController::Start(bool loadCloud) {
    if (login_.IsRunning()) {
        // A second routine could not be stopped by Failed and would load and override again.
        if (loadCloud) _loadCloud = true;
        return;
    }
    _loadCloud = loadCloud;
    login_ = StartRoutine(Ensure(), "Login");
}

bool LoginController::LoggedIn() {
    LoginController* c = instance_->get();
    return c && c->_loggedIn;
}

void LoginController::Failed() {
    LoginController* c = instance_->get();
    // With no routine running there is no login to fail, so a late or repeated report changes
    // nothing.
    if (!c || !c->login_.IsRunning()) return;
    // Stopped from inside, the routine would still run on to its end: the run is retired too.
    ++c->runs_;
    c->StopRoutine(c->login_);
    c->login_ = {};
    c->_loggingIn = false;
    Show(c->ConnectView, false);
    const play_fab::PlayFabAuthService* auth = PlayFabManager::AuthService();
    if (engine::ui::Label* text = c->ErrorText.get())
        text->text = FailureText(auth ? auth->LastError.code : 0);
    Show(c->ErrorView, true);
    c->ShowStorageNotice();
}

std::string LoginController::FailureText(int code) {
    switch (code) {
        case platform::backend_code::kStorageFull:
            return "<color=#ff9c9c>Couldn't log in: the disk is full.</color>\nFree some space "
                   "on this computer and try again.";
        case platform::backend_code::kStorageBusy:
            return "<color=#ff9c9c>Couldn't log in: the game's data is in use.</color>\nClose "
                   "the other program or copy of the game and try again.";
        default:
            return "<color=#ff9c9c>Couldn't log in.</color>\nCheck your connection and try "
                   "again.";
    }
}

void LoginController::ShowStorageNotice() {
    const std::string notice = platform::GameBackend::Instance().TakeStorageNotice();
    if (notice.empty()) return;
    if (engine::ui::Label* text = NoticeText.get()) text->text = notice;
    Show(NoticeView, true);
}

void LoginController::Relogin() {
    LoginController* c = instance_->get();
    if (!c) return;
    c->_loggedIn = false;
    if (PlayFabManager* m = PlayFabManager::Instance()) m->ForgetAllCredentials();
    SceneTransitioner::LoadScene(1, true);
}

engine::Routine<> LoginController::Ensure() {
    // The number this run started with. Failed raises runs_, for example from 0 to 1, so after the
    // back-end wait a retired run compares 0 with 1 and leaves before marking the player logged
    // in.
    const uint64_t run = runs_;
    // A Login after a completed one skips the popup and goes straight to the back end. A retry
    // passes the wait at once because its press has already set _loggingIn.
    if (!_loggedIn) {
        Show(Container, true);
        while (!_loggingIn) co_await engine::NextFrame();
    }
    Show(AccountView, false);
    Show(ConnectView, true);
    // Passed as a function rather than a value, so a Login that joins during the wait can still
    // turn the cloud load on.
    co_await PlayFabManager::Ensure([this] { return _loadCloud; });
    if (run != runs_) co_return;
    ShowStorageNotice();
    _loggedIn = true;
    _loggingIn = false;
    Show(Container, false);
    Show(AccountView, true);
    Show(ConnectView, false);
    Preferences::SetInt(LinkingSocialKey, PlayFabManager::LinkingSocial() ? 1 : 0);
    Preferences::Flush();
    engine::Log::Info("<color=green>LoginController: logged in ({})</color>",
                      PlayFabManager::LinkingSocial() ? "sign-in" : "guest");
}

void LoginController::PressedGuest() {
    _loggingIn = true;
    PlayFabManager::LinkingSocial() = false;
}

void LoginController::PressedSocial() {
    _loggingIn = true;
    PlayFabManager::LinkingSocial() = true;
}

void LoginController::PressedRetry() {
    // Failed cleared this flag; setting it again before Login lets the new routine pass its wait
    // and reuse the earlier choice.
    _loggingIn = true;
    Show(ErrorView, false);
    Login(_loadCloud);
}

// Unlike PressedRetry it leaves _loggingIn false, so the new routine waits for another choice.
void LoginController::PressedBack() {
    Show(ErrorView, false);
    Show(AccountView, true);
    Login(_loadCloud);
}

void LoginController::PressedSupport() { platform::Links::OpenURL(SupportURL); }

void LoginController::OnCreate() {
    Behaviour::OnCreate();
    if (instance_->get() && instance_->get() != this) {
        engine::Engine::Destroy(object());
        return;
    }
    *instance_ = this;
    _pauseTime = DateTimeManager::UtcNow();
    const bool chosenBefore = Preferences::Has(LinkingSocialKey);
    const int32_t social = Preferences::GetInt(LinkingSocialKey, -1);
    // Only a stored 0 or 1 counts as a choice: 1 shows the social view and the change button,
    // while a missing value or a 7 shows both views and no change button.
    const bool known = chosenBefore && (social == 0 || social == 1);
    Show(ChangeButton, known);
    Show(SocialView, !known || social == 1);
    Show(GuestView, !known || social == 0);
}

void LoginController::OnPause(bool paused) {
    if (!_loggedIn) return;
    if (paused) {
        _pauseTime = DateTimeManager::UtcNow();
        return;
    }
    const auto away = std::chrono::duration<double>(DateTimeManager::UtcNow() - _pauseTime);
    // Exactly 300 seconds away keeps the session; 301 logs out.
    if (away.count() <= DisconnectTime) return;
    Relogin();
}

// --- the login the start-up chain drives

namespace {
// Forwards to the statics, which act on the instance and do nothing without one.
class StartupLogin final : public IPlayerLogin {
  public:
    StartupLogin() { Register(this); }

    void Login(bool loadCloud) override { LoginController::Login(loadCloud); }
    bool LoggedIn() override { return LoginController::LoggedIn(); }
};

// Its constructor registers it during static initialisation, so no other code has to create or
// name it.
StartupLogin startupLogin;
}  // namespace

}  // namespace dusk
