#pragma once
// Stand-in for the login controller until the online services are built: its login state, and
// a login that signs in as a guest at once (there is no back end to talk to, and so no cloud
// save to load).
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk {

class LoginController : public engine::Behaviour {
  public:
    // Starts the login on the login controller; nothing when there is none or it is logged in.
    static void Login(bool loadCloud);
    // The login controller exists and its login has completed.
    static bool LoggedIn();
    // Marks this controller's login as completed (the back-end login does this).
    void SetLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }

    void OnCreate() override;

  private:
    static inline engine::ProcessValue<engine::Ref<LoginController>> instance_;
    bool loggedIn_ = false;
};

}  // namespace dusk
