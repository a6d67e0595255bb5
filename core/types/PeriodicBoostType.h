#pragma once
// The periodic battle boosts, stored as these numbers.
#include <cstdint>

namespace dusk {

enum class PeriodicBoostType : int32_t {
    MinionSpawn = 0,
    MinionSpeed = 1,
    AutoCollect = 2,
    DropRate = 3,
    ManaRegen = 4,
    FreshRecruits = 5,
};

}  // namespace dusk
