/*
 * Reports the first problem found in a minion config as text, base numbers first, then spawn caps,
 * then mana cost; empty means it passed.
 */
#include "core/units/MinionConfig.h"

#include "core/units/UnitBaseRange.h"

namespace dusk {

std::string ValidationError(const MinionConfig& config) {
    if (std::string why =
            BaseValuesRangeError(config.BaseDamage, config.BaseHealth, config.BaseMoveSpeed);
        !why.empty())
        return why;
    for (int32_t cap : config.SpawnCap)
        if (cap < 0) return "a negative spawn cap";
    if (config.ManaCost < 0) return "a negative mana cost";
    return {};
}

}  // namespace dusk
