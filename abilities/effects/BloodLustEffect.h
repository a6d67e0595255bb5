#pragma once
// The stacking blood lust: attack speed and damage per stack.
#include <cstdint>

#include "abilities/effects/StackEffect.h"
#include "core/types/StatusEffectType.h"

namespace dusk::battle {

class BloodLustEffect : public StackEffect {
  public:
    float attackSpeedModifier = 0.05f;  // per stack
    float damageModifier = 0.01f;       // per stack
    BloodLustEffect(float attackSpeed, float damage, int32_t max, float seconds)
        : StackEffect(nullptr, max, StatusEffectType::BloodLust, seconds),
          attackSpeedModifier(attackSpeed),
          damageModifier(damage) {}
    float DamageModifier() const { return damageModifier * static_cast<float>(stacks); }
    float AttackSpeedModifier() const { return attackSpeedModifier * static_cast<float>(stacks); }
};

}  // namespace dusk::battle
