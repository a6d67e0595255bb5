#pragma once
// ReinforcementsConfiguration: the remote-backed asset of the reinforcement timers.
#include "core/config/CampaignReinforcements.h"
#include "core/config/CheckedRemoteReferenceData.h"

namespace dusk {

class ReinforcementsConfiguration : public CheckedRemoteReferenceData<CampaignReinforcements> {};

}  // namespace dusk
