#pragma once
// The login front: shows the account popup, waits for the player's choice of a guest or a
// social login, shows the connecting view while the back end logs in (and loads the cloud save
// when asked), shows the error view on failure, and logs out and reloads the game after more
// than DisconnectTime seconds in the background. One login routine at a time: a Login while one
// runs joins it.
#include <cstdint>
#include <string>

#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/Routine.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Label;
}
}  // namespace dusk::engine

namespace dusk {

class LoginController : public engine::Behaviour {
  public:
    static constexpr const char* LinkingSocialKey = "LinkingSocial";
    static constexpr double DisconnectTime = 300;

    std::string SupportURL;
    // The popup's parts, set by the scene builder; each is optional.
    engine::Ref<engine::SceneObject> Container, ChangeButton, AccountView, GuestView, SocialView,
        ConnectView, ErrorView;
    // The error view's text, and the dialog telling what the back end did to its damaged data.
    engine::Ref<engine::ui::Label> ErrorText, NoticeText;
    engine::Ref<engine::SceneObject> NoticeView;

    // Starts the login on the instance; while one runs, joins it instead (asking it for the
    // cloud load when `loadCloud` is set and it has not reached that step).
    static void Login(bool loadCloud);
    // The instance exists and its login has completed.
    static bool LoggedIn();
    // The back-end login gave up: the login routine stops and the error view shows, telling a
    // full disk or a database in use as such.
    static void Failed();
    // Logs out and loads the main scene again, with the cloud load (and its override rule).
    static void Relogin();
    // The error view's words for the back end's error `code`.
    static std::string FailureText(int code);
    static LoginController* Instance() { return instance_->get(); }

    void PressedGuest();
    void PressedSocial();
    void PressedRetry();
    void PressedBack();
    void PressedSupport();

    bool loggingIn() const { return _loggingIn; }
    bool loginRunning() const { return login_.IsRunning(); }

    void OnCreate() override;
    void OnPause(bool paused) override;

  private:
    engine::Routine<> Ensure();
    void Start(bool loadCloud);
    static void Show(engine::Ref<engine::SceneObject>& part, bool shown);
    // Shows the back end's notice, if it has one.
    void ShowStorageNotice();

    static inline engine::ProcessValue<engine::Ref<LoginController>> instance_;
    bool _loggedIn = false;
    bool _loggingIn = false;
    bool _loadCloud = false;
    engine::RoutineHandle login_;
    uint64_t runs_ = 0;  // Failed retires the run in progress
    DateTime _pauseTime{};
};

}  // namespace dusk
