#pragma once
// The asset of the equipment reroll prices.
// Remote-backed; a remote value that would break the game (its Fault()) is refused.
#include "core/config/EquipmentReroll.h"
#include "core/config/RemoteReferenceData.h"

namespace dusk {

class EquipmentRerollReference : public RemoteReferenceData<EquipmentReroll> {};

}  // namespace dusk
