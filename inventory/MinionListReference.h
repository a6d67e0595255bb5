#pragma once
// MinionListReference: a reference-data asset holding a list of minion models.
#include <vector>

#include "core/config/ReferenceData.h"
#include "inventory/Minion.h"

namespace dusk {

// Unit models have no data form: the battle context fills the list.
template <>
inline constexpr bool kValueInAssetFile<std::vector<Minion>> = false;

class MinionListReference : public ReferenceData<std::vector<Minion>> {};

}  // namespace dusk
