#pragma once
// Loads an ability asset by its class name, so the unit lists can name assets of every kind.
#include <string_view>

#include "abilities/records/AbilityReferenceData.h"

namespace dusk::abilities {

// The asset `name` read as the asset class `kind` (loaded once, alive for the run; the same
// object a component's asset field of that record names). Throws platform::FormatError for a
// class name that is not an ability asset.
AbilityReferenceDataBase& LoadAbilityReference(std::string_view kind, std::string_view name);

}  // namespace dusk::abilities
