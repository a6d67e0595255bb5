#pragma once
// The stacking bleed: each attacker's share of the unit's health, capped by its own damage.
#include "abilities/effects/DotEffect.h"

namespace dusk::battle {

class BleedEffect : public DotEffect {
  public:
    explicit BleedEffect(double initialAttackersDamage);
    void AddAttack(const BleedEffect& effect) { AddAttacker(effect); }
    // Per attacker: min(maxHealth x 1% x stacks, 5 x that attacker's damage).
    double DamagePerTick(double maxHealth) const override;
};

}  // namespace dusk::battle
