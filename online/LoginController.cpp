#include "online/LoginController.h"

#include "engine/Reset.h"

namespace dusk {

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
