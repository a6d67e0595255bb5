#include "core/rating/IPopupFinder.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the finder holds no state, it only searches the loaded scenes.
constinit IPopupFinder* registered = nullptr;
}  // namespace

IPopupFinder* IPopupFinder::Registered() { return registered; }

void IPopupFinder::Register(IPopupFinder* finder) { registered = finder; }

}  // namespace dusk
