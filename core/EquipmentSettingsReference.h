#pragma once
// The asset of the equipment stat tables the inventory rolls and upgrades with.
#include "core/CheckedRecord.h"
#include "core/EquipmentSettings.h"

namespace dusk {

class EquipmentSettingsReference : public CheckedReference<EquipmentSettings> {
  public:
    static constexpr const char* remoteKey = "equipment_settings";
};

}  // namespace dusk
