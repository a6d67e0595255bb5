#pragma once
// Stand-in for the reliquary income boost's configuration until the economy is built.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

struct ReliquaryBoostConfig {
    int32_t reward_premium = 0;
    int32_t charges = 0;
    int32_t duration = 0;
};
DUSK_RECORD(ReliquaryBoostConfig, "ReliquaryBoostConfig", (), (reward_premium, charges, duration))

}  // namespace dusk
