#include "economy/IMinionPortraits.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the source holds no state.
constinit IMinionPortraits* registered = nullptr;
}  // namespace

IMinionPortraits* IMinionPortraits::Registered() { return registered; }

void IMinionPortraits::Register(IMinionPortraits* portraits) { registered = portraits; }

}  // namespace dusk
