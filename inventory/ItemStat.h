#pragma once
// Stand-in for an item's stat bonus until the inventory is built: a stat, its amount and the
// race it applies to (All for every race).
#include "core/RaceType.h"
#include "core/StatType.h"

namespace dusk {

struct MinionStat {
    StatType Type = StatType::Power;
    double Amount = 0;
};
DUSK_RECORD(MinionStat, "MinionStat", (), (Type, Amount))

struct ItemStat : MinionStat {
    RaceType Race = RaceType::All;
};
DUSK_RECORD(ItemStat, "ItemStat", (MinionStat), (Race))

}  // namespace dusk
