#include "abilities/effects/DotEffect.h"

namespace dusk::battle {

DotEffect::DotEffect(StatusEffectType type, int32_t max, float seconds, float interval)
    : StackEffect(nullptr, max, type, seconds), lastTick(Now()), tickInterval(interval) {}

bool DotEffect::TickReady() const { return lastTick + tickInterval < Now(); }

TakeDamageInfo DotEffect::Tick(double maxHealth) {
    lastTick = Now();
    return TakeDamageInfo(nullptr, DamagePerTick(maxHealth), statusEffectType);
}

void DotEffect::AddAttacker(const DotEffect& effect) {
    if (stacks >= maxStacks) return;
    attackers.push_back(effect._initialAttackersDamage);
}

}  // namespace dusk::battle
