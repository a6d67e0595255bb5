#include "core/startup/IPlayerLogin.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the login holds no state, it only forwards to the login front.
constinit IPlayerLogin* registered = nullptr;
}  // namespace

IPlayerLogin* IPlayerLogin::Registered() { return registered; }

void IPlayerLogin::Register(IPlayerLogin* login) { registered = login; }

}  // namespace dusk
