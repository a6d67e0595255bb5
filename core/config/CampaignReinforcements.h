#pragma once
// CampaignReinforcements: how often the campaign sends reinforcements.
#include <string>

#include "platform/Record.h"

namespace dusk {

struct CampaignReinforcements {
    float ReinforcementTimer = 0;
    float ReinforcementTimerDecrease = 0;
    float ReinforcementTimerMin = 0;
};
DUSK_RECORD(CampaignReinforcements, "CampaignReinforcements", (),
            (ReinforcementTimer, ReinforcementTimerDecrease, ReinforcementTimerMin))
// Negative timers would send reinforcements every frame.
std::string ValidationError(const CampaignReinforcements& r);

}  // namespace dusk
