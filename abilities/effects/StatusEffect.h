#pragma once
// The base of the effects a unit's status effects hold: plain status effects; its kinds are
// the stat modifiers (StatEffect, BlockEffect), the stacking ones (StackEffect, DotEffect,
// BleedEffect, BurnEffect, BloodLustEffect) and the taunt marker (TauntEffect). Times are game
// time.
#include "abilities/effects/EffectOrigin.h"
#include "core/types/StatusEffectType.h"

namespace dusk::battle {

class StatusEffect {
  public:
    EffectOrigin origin;
    StatusEffectType statusEffectType = StatusEffectType::None;
    float duration = 0;  // above 0 runs out; otherwise lasts until removed
    float activatedAt = 0;

    StatusEffect(EffectOrigin from, StatusEffectType type, float seconds);
    virtual ~StatusEffect() = default;
    // Strictly after activatedAt + duration, for a positive duration.
    bool HasRunOut() const;

  protected:
    // The game time effects are stamped with.
    static float Now();
};

}  // namespace dusk::battle
