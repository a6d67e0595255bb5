#include "core/startup/ITutorialState.h"

namespace dusk {

namespace {
// Set during static initialisation; the entry holds no state, it only asks the tutorial.
constinit ITutorialState* registered = nullptr;
}  // namespace

ITutorialState* ITutorialState::Registered() { return registered; }

void ITutorialState::Register(ITutorialState* entry) { registered = entry; }

}  // namespace dusk
