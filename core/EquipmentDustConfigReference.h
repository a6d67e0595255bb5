#pragma once
// The asset of the equipment dust prices.
// Remote-backed; a remote value that would break the game (its Fault()) is refused.
#include "core/EquipmentDustConfig.h"
#include "core/RemoteReferenceData.h"

namespace dusk {

class EquipmentDustConfigReference : public RemoteReferenceData<EquipmentDustConfig> {};

}  // namespace dusk
