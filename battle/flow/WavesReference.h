#pragma once
// WavesReference: a reference-data asset holding a battle's list of waves.
#include <vector>

#include "battle/flow/Wave.h"
#include "core/config/ReferenceData.h"

namespace dusk {

// Waves have no data form: the battle context fills the list.
template <>
inline constexpr bool kValueInAssetFile<std::vector<Wave>> = false;

class WavesReference : public ReferenceData<std::vector<Wave>> {};

}  // namespace dusk
