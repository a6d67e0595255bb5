#pragma once
// The minion races, stored as these numbers.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class RaceType : int32_t {
    All = 0,
    Necromancer = 1,
    Zombie = 2,
    Skeletal = 3,
    Ethereal = 4,
    Vampiric = 5,
};
DUSK_ENUM(RaceType, "Quillmoss.Viri.RaceType", All, Necromancer, Zombie, Skeletal, Ethereal,
          Vampiric)

}  // namespace dusk
