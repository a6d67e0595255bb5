#pragma once
// A status effect that changes one stat by a modifier.
#include "abilities/effects/EffectOrigin.h"
#include "abilities/effects/StatusEffect.h"
#include "core/types/StatType.h"

namespace dusk::battle {

class StatEffect : public StatusEffect {
  public:
    float Modifier = 0;
    StatType Stat = StatType::Power;
    StatEffect(EffectOrigin from, StatType stat, float modifier, float seconds);
};

}  // namespace dusk::battle
