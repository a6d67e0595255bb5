#pragma once
// What one summon card shows and how many summons it has left.
#include <cstdint>
#include <optional>
#include <string>

#include "core/types/GeneratorType.h"
#include "core/types/ItemRarity.h"
#include "core/types/RaceType.h"
#include "inventory/Minion.h"

namespace dusk::battle {

struct ManaSpenderModel {
    std::optional<dusk::Minion> minion;  // a copy: the context may rebuild its team
    int32_t cost = 0;
    int32_t rank = 0;
    int32_t level = 0;
    ItemRarity rarity = ItemRarity::Common;
    RaceType race = RaceType::All;
    std::string icon;      // the portrait's sprite
    int32_t count = 0;     // summons left
    int32_t maxCount = 0;  // the spawn capacity at the battle's start
    bool selected = false;
    dusk::GeneratorType GeneratorType = dusk::GeneratorType::None;
};

}  // namespace dusk::battle
