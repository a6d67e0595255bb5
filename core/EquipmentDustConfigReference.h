#pragma once
// The asset of the equipment dust prices.
#include "core/CheckedRecord.h"
#include "core/EquipmentDustConfig.h"

namespace dusk {

class EquipmentDustConfigReference : public CheckedReference<EquipmentDustConfig> {
  public:
    static constexpr const char* remoteKey = "equipment_dust";
};

}  // namespace dusk
