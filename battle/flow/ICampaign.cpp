#include "battle/flow/ICampaign.h"

#include <stdexcept>

namespace dusk::battle {

namespace {
// Set during static initialisation, so it needs no dynamic initialiser of its own. A process
// reset keeps it: the source holds no state, it only forwards to the campaign's manager.
constinit ICampaign* registered = nullptr;
}  // namespace

ICampaign* ICampaign::Registered() { return registered; }

ICampaign& ICampaign::Get() {
    if (!registered) throw std::logic_error("CampaignManager: no campaign asset");
    return *registered;
}

void ICampaign::Register(ICampaign* campaign) { registered = campaign; }

}  // namespace dusk::battle
