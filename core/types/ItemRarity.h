#pragma once
// How rare an item is. Equipment derives a rarity number from its rank that may run one past
// Legendary (EquipmentObject::CurrentItemRarity), so values outside the names occur.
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
