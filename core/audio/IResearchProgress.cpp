#include "core/audio/IResearchProgress.h"

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the reader holds no state, it only reads the research it is given.
constinit IResearchProgress* registered = nullptr;
}  // namespace

IResearchProgress* IResearchProgress::Registered() { return registered; }

void IResearchProgress::Register(IResearchProgress* progress) { registered = progress; }

}  // namespace dusk
