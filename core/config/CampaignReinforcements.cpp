/*
 * Rejects the record if one of its three timers is below zero; zero itself passes.
 */
#include "core/config/CampaignReinforcements.h"

namespace dusk {

std::string ValidationError(const CampaignReinforcements& r) {
    if (r.ReinforcementTimer < 0 || r.ReinforcementTimerDecrease < 0 || r.ReinforcementTimerMin < 0)
        return "a negative reinforcement timer";
    return {};
}

}  // namespace dusk
