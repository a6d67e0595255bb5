/*
 * Names the animator slots an ability can play; None is 4, so a zeroed trigger means AutoAttack
 * rather than no trigger.
 */
#pragma once
// The animator slot an ability plays.
#include <cstdint>

#include "platform/Record.h"

namespace dusk::battle {

enum class AbilityTrigger : int32_t {
    None = 4,
    AutoAttack = 0,
    SmallAttack = 1,
    CleaveAttack = 2,
    UltAttack = 3,
    Dash = 5,
    StopDash = 6
};
DUSK_ENUM(AbilityTrigger, "Quillmoss.Battle.AbilityTrigger", None, AutoAttack, SmallAttack,
          CleaveAttack, UltAttack, Dash, StopDash)

}  // namespace dusk::battle
