#include "core/startup/ITutorialBattle.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the entry holds no state, it only forwards to the tutorial's manager.
constinit ITutorialBattle* registered = nullptr;
}  // namespace

ITutorialBattle* ITutorialBattle::Registered() { return registered; }

void ITutorialBattle::Register(ITutorialBattle* entry) { registered = entry; }

}  // namespace dusk
