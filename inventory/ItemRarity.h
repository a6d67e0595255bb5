#pragma once
// The item rarities, stored as these numbers.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class ItemRarity : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
};
DUSK_ENUM(ItemRarity, "ItemRarity", Common, Uncommon, Rare, Epic, Legendary)

}  // namespace dusk
