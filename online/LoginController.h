#pragma once
// Stand-in for the login controller until the online services are built: only its login state.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class LoginController : public engine::Behaviour {
  public:
    // The login controller exists and its login has completed.
    static bool LoggedIn();
    // Marks this controller's login as completed (the back-end login does this).
    void SetLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }

    void OnCreate() override;

  private:
    static inline engine::Ref<LoginController> instance_;
    bool loggedIn_ = false;
};

}  // namespace dusk
