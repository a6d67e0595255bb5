#pragma once
// The remote-backed asset of the income configuration.
#include "core/config/CheckedRemoteReferenceData.h"
#include "economy/IncomeConfiguration.h"

namespace dusk {

class CampaignIncomeConfigurationReference
    : public CheckedRemoteReferenceData<IncomeConfiguration> {};

}  // namespace dusk
