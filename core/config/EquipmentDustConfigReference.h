#pragma once
// The asset of the equipment dust prices.
// Remote-backed; a remote value that would break the game (its Fault()) is refused.
#include "core/config/EquipmentDustConfig.h"
#include "core/config/RemoteReferenceData.h"

namespace dusk {

class EquipmentDustConfigReference : public RemoteReferenceData<EquipmentDustConfig> {};

}  // namespace dusk
