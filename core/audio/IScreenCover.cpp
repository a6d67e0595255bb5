#include "core/audio/IScreenCover.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the cover holds no state, it only forwards to the interface's manager.
constinit IScreenCover* registered = nullptr;
}  // namespace

IScreenCover* IScreenCover::Registered() { return registered; }

void IScreenCover::Register(IScreenCover* cover) { registered = cover; }

}  // namespace dusk
