#pragma once
// KingdomsConfiguration: the remote-backed asset of the kingdom titles.
#include "core/config/CampaignKingdoms.h"
#include "core/config/CheckedRemoteReferenceData.h"

namespace dusk {

class KingdomsConfiguration : public CheckedRemoteReferenceData<CampaignKingdoms> {};

}  // namespace dusk
