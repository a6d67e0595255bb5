#include "core/units/MinionConfig.h"

namespace dusk {

std::string ValidationError(const MinionConfig& config) {
    for (int32_t cap : config.SpawnCap)
        if (cap < 0) return "a negative spawn cap";
    if (config.ManaCost < 0) return "a negative mana cost";
    return {};
}

}  // namespace dusk
