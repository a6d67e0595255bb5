/*
 * Passes three base numbers to BaseValuesRangeError and returns its text; Type goes unchecked.
 */
#include "core/units/EnemyConfig.h"

#include "core/units/UnitBaseRange.h"

namespace dusk {

std::string ValidationError(const EnemyConfig& config) {
    return BaseValuesRangeError(config.BaseDamage, config.BaseHealth, config.BaseMoveSpeed);
}

}  // namespace dusk
