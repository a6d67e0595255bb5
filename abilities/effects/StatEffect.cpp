#include "abilities/effects/StatEffect.h"

#include <utility>

namespace dusk::battle {

StatEffect::StatEffect(EffectOrigin from, StatType stat, float modifier, float seconds)
    : StatusEffect(std::move(from), StatusEffectType::Stat, seconds),
      Modifier(modifier),
      Stat(stat) {}

}  // namespace dusk::battle
