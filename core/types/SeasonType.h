#pragma once
// The seasons the live configuration can announce; stored as these numbers.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class SeasonType : int32_t {
    Spring = 0,
    Summer = 1,
    Autumn = 2,
    Winter1 = 3,
    Winter2 = 4,
    Winter3 = 5,
};
DUSK_ENUM(SeasonType, "SeasonType", Spring, Summer, Autumn, Winter1, Winter2, Winter3)

}  // namespace dusk
