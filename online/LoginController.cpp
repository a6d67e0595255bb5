#include "online/LoginController.h"

#include "engine/Log.h"
#include "engine/Reset.h"

namespace dusk {

void LoginController::Login(bool loadCloud) {
    LoginController* c = instance_.get();
    if (!c || c->loggedIn_) return;
    c->loggedIn_ = true;
    engine::Log::Info("<color=green>LoginController: logged in as a guest{}</color>",
                      loadCloud ? " (no cloud save to load)" : "");
}

bool LoginController::LoggedIn() {
    LoginController* c = instance_.get();
    return c && c->loggedIn_;
}

void LoginController::OnCreate() {
    static const bool reset = engine::OnProcessReset([] { instance_.reset(); });
    (void)reset;
    instance_ = this;
}

}  // namespace dusk
