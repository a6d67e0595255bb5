#pragma once
// A bought talent: a stat for one race or all, and one minion kind or all.
#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "inventory/ItemStat.h"

namespace dusk {

struct TalentStat : MinionStat {
    RaceType Race = RaceType::All;
    GeneratorType Minion = GeneratorType::None;
};

}  // namespace dusk
