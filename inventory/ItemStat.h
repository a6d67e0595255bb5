#pragma once
// One rolled stat of a piece of equipment, for units of one race (All: every unit,
// Necromancer: the necromancer).
#include "core/types/RaceType.h"
#include "economy/MinionStat.h"

namespace dusk {

struct ItemStat : MinionStat {
    dusk::RaceType Race = dusk::RaceType::All;

    ItemStat() = default;
    ItemStat(dusk::RaceType race, dusk::StatType type, double amount)
        : MinionStat(type, amount), Race(race) {}
    bool operator==(const ItemStat&) const = default;
};
DUSK_RECORD(ItemStat, "Quillmoss.Viri.Inventory.ItemStat", (MinionStat), (Race))

}  // namespace dusk
