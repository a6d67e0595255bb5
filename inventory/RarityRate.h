#pragma once
// A chest's draw weight. The position in its list decides the rarity it weighs (the first weighs
// Uncommon); Rarity documents it.
#include "core/types/ItemRarity.h"
#include "platform/Record.h"

namespace dusk {

struct RarityRate {
    dusk::ItemRarity Rarity = dusk::ItemRarity::Common;
    float Rate = 0;
    bool operator==(const RarityRate&) const = default;
};
DUSK_RECORD(RarityRate, "RarityRate", (), (Rarity, Rate))

}  // namespace dusk
