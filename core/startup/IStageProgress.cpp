#include "core/startup/IStageProgress.h"

#include <stdexcept>

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the source holds no state, it only forwards to the campaign's manager.
constinit IStageProgress* registered = nullptr;
}  // namespace

IStageProgress* IStageProgress::Registered() { return registered; }

IStageProgress& IStageProgress::Get() {
    if (!registered) throw std::logic_error("CampaignManager: no campaign asset");
    return *registered;
}

void IStageProgress::Register(IStageProgress* progress) { registered = progress; }

}  // namespace dusk
