#pragma once
// A talent's stat: for a race and, unless None, one minion type.
#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "economy/MinionStat.h"

namespace dusk {

struct TalentStat : MinionStat {
    dusk::RaceType Race = dusk::RaceType::All;
    GeneratorType Minion = GeneratorType::None;

    TalentStat() = default;
    TalentStat(dusk::RaceType race, GeneratorType minion, dusk::StatType type, double amount)
        : MinionStat(type, amount), Race(race), Minion(minion) {}
    bool operator==(const TalentStat&) const = default;
};
DUSK_RECORD(TalentStat, "Quillmoss.Viri.Inventory.TalentStat", (MinionStat), (Race, Minion))

}  // namespace dusk
