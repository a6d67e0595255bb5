#pragma once
// A grimoire node as the tree shows it: the talent's fields, the tiers bought and its branch.
#include <cstdint>
#include <vector>

#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "core/types/StatType.h"
#include "economy/CurrencyInt.h"

namespace dusk {

struct NodeViewModel {
    int32_t index = 0;
    std::vector<int32_t> links;
    bool requireAllLinks = false;
    StatType type = StatType::Power;
    float statModifier = 0;
    GeneratorType minion = GeneratorType::None;
    RaceType faction = RaceType::All;
    std::vector<CurrencyInt> cost;
    int32_t progress = 0;
    RaceType branchFaction = RaceType::All;
};

}  // namespace dusk
