#pragma once
// The asset of the equipment reroll prices.
#include "core/CheckedRecord.h"
#include "core/EquipmentReroll.h"

namespace dusk {

class EquipmentRerollReference : public CheckedReference<EquipmentReroll> {
  public:
    static constexpr const char* remoteKey = "equipment_reroll";
};

}  // namespace dusk
