#pragma once
// The necromancer's equipment slots; Random marks a definition that draws one of its list.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class EquipmentType : int32_t {
    Head = 0,
    Body = 1,
    Staff = 2,
    OffHand = 3,
    Set = 4,
    None = 5,
    Random = 6,
};
DUSK_ENUM(EquipmentType, "EquipmentType", Head, Body, Staff, OffHand, Set, None, Random)

}  // namespace dusk
