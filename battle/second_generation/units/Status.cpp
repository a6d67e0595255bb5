/*
 * Turns a status type into the matching flag and stores the given value there.
 */
#include "battle/second_generation/units/Status.h"

namespace dusk::combat_v2::units {

using battle::StatusEffectType;

void Status::UpdateStatus(StatusEffectType status, bool hasStatus) {
    // Stays null for a type without a flag, which makes the call do nothing.
    bool* flag = nullptr;
    switch (status) {
        case StatusEffectType::Fear:
            flag = &isFeared;
            break;
        case StatusEffectType::Stunned:
            flag = &isStunned;
            break;
        case StatusEffectType::Invulnerable:
            flag = &isInvulnerable;
            break;
        case StatusEffectType::Bleed:
            flag = &hasBleed;
            break;
        case StatusEffectType::Taunt:
            flag = &isTaunted;
            break;
        case StatusEffectType::SoulLink:
            flag = &hasSoulLink;
            break;
        case StatusEffectType::BloodLust:
            flag = &hasBloodLust;
            break;
        default:
            break;
    }
    // Overwritten, not counted: with two stuns running, one call with false clears isStunned, so
    // pass false only once the last has ended.
    if (flag) *flag = hasStatus;
}

}  // namespace dusk::combat_v2::units
