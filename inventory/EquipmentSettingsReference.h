#pragma once
// The asset of the equipment stat tables the inventory rolls and upgrades with.
// Remote-backed; a remote value that would break the game (its Fault()) is refused.
#include "core/config/RemoteReferenceData.h"
#include "inventory/EquipmentSettings.h"

namespace dusk {

class EquipmentSettingsReference : public RemoteReferenceData<EquipmentSettings> {};

}  // namespace dusk
