#include "economy/ICampaignProgress.h"

#include <stdexcept>

namespace dusk {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the source holds no state, it only forwards to the campaign's manager.
constinit ICampaignProgress* registered = nullptr;
}  // namespace

ICampaignProgress& ICampaignProgress::Get() {
    if (!registered) throw std::logic_error("CampaignManager: no campaign asset");
    return *registered;
}

void ICampaignProgress::Register(ICampaignProgress* campaign) { registered = campaign; }

}  // namespace dusk
