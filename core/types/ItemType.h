#pragma once
// The families of item definitions, each with a database of its own; stored as these numbers.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class ItemType : int32_t {
    Necromancer = 0,
    MinionCard = 1,
    MinionFragment = 2,
    Equipment = 3,
    Misc = 4,
    Chest = 5,
    Skin = 6,
};
DUSK_ENUM(ItemType, "ItemType", Necromancer, MinionCard, MinionFragment, Equipment, Misc, Chest,
          Skin)

}  // namespace dusk
