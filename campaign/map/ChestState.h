#pragma once
// A stage chest on the campaign map: its stage not won, won and unclaimed, or claimed.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class ChestState : int32_t {
    Locked = 0,
    Unlocked = 1,
    Claimed = 2,
};
DUSK_ENUM(ChestState, "Quillmoss.Campaign.ChestState", Locked, Unlocked, Claimed)

}  // namespace dusk
