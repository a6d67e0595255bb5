/*
 * Keeps one bool per status for other code to read through IStatus, with UpdateStatus as the
 * setter by type. The flags are independent, so several can be set at once, and they hold no
 * duration: each stays as it is until something writes it again.
 */
#pragma once
// A second-generation unit's status flags.
#include "battle/second_generation/units/UnitInterfaces.h"
#include "core/types/StatusEffectType.h"

namespace dusk::combat_v2::units {

class Status : public IStatus {
  public:
    bool isTaunted = false;
    bool isFeared = false;
    bool isStunned = false;
    bool isInvulnerable = false;
    bool hasSoulLink = false;
    bool hasBleed = false;
    bool hasBloodLust = false;

    // Sets the flag of `status`; None, Stat and Burn have none.
    void UpdateStatus(battle::StatusEffectType status, bool hasStatus);

    bool IsTaunted() const override { return isTaunted; }
    bool IsFeared() const override { return isFeared; }
    bool IsStunned() const override { return isStunned; }
    bool IsInvulnerable() const override { return isInvulnerable; }
    bool HasSoulLink() const override { return hasSoulLink; }
    bool HasBleed() const override { return hasBleed; }
    bool HasBloodLust() const override { return hasBloodLust; }
};

}  // namespace dusk::combat_v2::units
