#include "online/LoginController.h"

#include "engine/Log.h"

namespace dusk {

void LoginController::Login(bool loadCloud) {
    LoginController* c = instance_->get();
    if (!c || c->loggedIn_) return;
    c->loggedIn_ = true;
    engine::Log::Info("<color=green>LoginController: logged in as a guest{}</color>",
                      loadCloud ? " (no cloud save to load)" : "");
}

bool LoginController::LoggedIn() {
    LoginController* c = instance_->get();
    return c && c->loggedIn_;
}

void LoginController::OnCreate() { *instance_ = this; }

}  // namespace dusk
