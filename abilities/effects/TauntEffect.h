#pragma once
// The taunt marker: which unit taunts the holder.
#include <utility>

#include "abilities/effects/EffectOrigin.h"
#include "abilities/effects/StatusEffect.h"
#include "core/types/StatusEffectType.h"
#include "core/units/TargetRef.h"

namespace dusk::battle {

class TauntEffect : public StatusEffect {
  public:
    TargetRef target;  // the taunting unit
    TauntEffect(EffectOrigin from, TargetRef taunter, float seconds)
        : StatusEffect(std::move(from), StatusEffectType::Taunt, seconds), target(taunter) {}
};

}  // namespace dusk::battle
