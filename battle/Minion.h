#pragma once
// Stand-in for the minion model until the battle runtime is built: only what the inventory
// reads of a minion at a rank and level.
#include "core/GeneratorType.h"
#include "core/RaceType.h"
#include "inventory/ItemRarity.h"

namespace dusk {

struct Minion {
    GeneratorType type = GeneratorType::None;
    int level = 0;
    int rank = 0;
    int maxRank = 0;
    ItemRarity rarity = ItemRarity::Common;
    RaceType race = RaceType::All;
    // The minion's release date has been reached.
    bool Released = false;
};

}  // namespace dusk
