#pragma once
// The campaign difficulties, stored as these numbers; Impossible is the last.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class StageDifficulty : int32_t {
    Normal = 0,
    Hard = 1,
    Nightmare = 2,
    Hell = 3,
    Impossible = 4,
};
DUSK_ENUM(StageDifficulty, "StageDifficulty", Normal, Hard, Nightmare, Hell, Impossible)

}  // namespace dusk
