#pragma once
// Stand-in for the talent tree until the economy is built: the talent stats bought so far, and
// the sums that unit models and status effects read.
#include <vector>

#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"
#include "inventory/TalentStat.h"

namespace dusk {

class TalentManager {
  public:
    TalentManager() = delete;

    // The bought talent stats in tree order; empty at process start and after a reset.
    static std::vector<TalentStat>& Items();
    // The stats whose race is All or `race` and whose minion is None or `minion`, in order.
    static std::vector<TalentStat> GetItems(RaceType race, GeneratorType minion);
    // The summed amount of those of stat `type`.
    static double Stat(RaceType race, GeneratorType minion, StatType type);
};

}  // namespace dusk
