#include "abilities/effects/BleedEffect.h"

#include <algorithm>

#include "abilities/effects/AbilitySettings.h"

namespace dusk::battle {

BleedEffect::BleedEffect(double initialAttackersDamage)
    : DotEffect(StatusEffectType::Bleed, AbilitySettings::bleedMaxStacks,
                AbilitySettings::bleedDuration, 1.0f) {
    _initialAttackersDamage = initialAttackersDamage;
    attackers.push_back(initialAttackersDamage);
}

double BleedEffect::DamagePerTick(double maxHealth) const {
    const float share = AbilitySettings::bleedDamage * static_cast<float>(stacks);
    double sum = 0;
    for (double a : attackers)
        sum +=
            std::min(maxHealth * share, static_cast<double>(AbilitySettings::bleedDamageCap) * a);
    return sum;
}

}  // namespace dusk::battle
