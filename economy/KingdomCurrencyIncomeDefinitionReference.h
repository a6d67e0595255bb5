#pragma once
// The remote-backed asset of one kingdom's daily rate curves.
#include "core/config/CheckedRemoteReferenceData.h"
#include "economy/KingdomCurrencyIncomeDefinitions.h"

namespace dusk {

class KingdomCurrencyIncomeDefinitionReference
    : public CheckedRemoteReferenceData<KingdomCurrencyIncomeDefinitions> {};

}  // namespace dusk
