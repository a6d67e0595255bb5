#include "core/units/UnitBaseRange.h"

#include "core/config/RangeCheck.h"

namespace dusk {

std::string BaseValuesRangeError(double damage, double health, double moveSpeed) {
    // Far above any kind the game ships (damage in the hundreds, health in the tens of thousands).
    return RangeCheck()
        .Field("BaseDamage", damage, 0, 1e6)
        .Field("BaseHealth", health, 0, 1e8)
        .Field("BaseMoveSpeed", moveSpeed, 0, 1000)
        .Error();
}

}  // namespace dusk
