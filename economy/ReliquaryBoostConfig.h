#pragma once
// The income boost's tuning: the premium reward of every fifth charge, the most charges of
// boost time, and the seconds each charge adds.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

struct ReliquaryBoostConfig {
    int32_t reward_premium = 0;  // nothing reads it yet
    int32_t charges = 0;
    int32_t duration = 0;
};
DUSK_RECORD(ReliquaryBoostConfig, "ReliquaryBoostConfig", (), (reward_premium, charges, duration))

}  // namespace dusk
