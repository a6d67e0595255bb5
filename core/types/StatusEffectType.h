#pragma once
// The kinds of status effect a unit can carry, stored as these numbers.
#include <cstdint>

#include "platform/Record.h"

namespace dusk::battle {

enum class StatusEffectType : int32_t {
    None = 0,
    Stat = 1,
    Fear = 2,
    Stunned = 3,
    Invulnerable = 4,
    Bleed = 5,
    Taunt = 6,
    SoulLink = 7,
    BloodLust = 8,
    Burn = 9,
};
DUSK_ENUM(StatusEffectType, "Quillmoss.Battle.StatusEffectType", None, Stat, Fear, Stunned,
          Invulnerable, Bleed, Taunt, SoulLink, BloodLust, Burn)

}  // namespace dusk::battle
