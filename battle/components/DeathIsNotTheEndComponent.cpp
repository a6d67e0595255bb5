/*
 * Registers a hook on the unit's health that can refuse a death. When the ability is ready,
 * InterruptDeath spends the cooldown, makes the unit invulnerable and starts Regenerate, which
 * returns health in equal steps.
 */
#include "battle/components/DeathIsNotTheEndComponent.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "abilities/effects/StatusEffect.h"
#include "abilities/framework/AbilityCasts.h"
#include "battle/components/TargetableComponent.h"

namespace dusk::battle {

void DeathIsNotTheEndComponent::OnInitialized() {
    AbilityWithCooldownComponent::OnInitialized();
    auto* health = dynamic_cast<TargetableComponent*>(SelfTarget());
    if (!health) return;
    // The health may outlive this component: the hook asks through a handle.
    health->InteruptDeath([self = engine::Ref<DeathIsNotTheEndComponent>(this)] {
        return self && self->InterruptDeath();
    });
}

bool DeathIsNotTheEndComponent::InterruptDeath() {
    // Returning false lets the death go ahead.
    if (OnCooldown()) return false;
    Use();
    if (AbilitySystem* s = System()) NoteCast(s, "DeathIsNotTheEnd");
    if (ITargetable* self = SelfTarget())
        self->UpdateEffect(std::make_shared<StatusEffect>(this, StatusEffectType::Invulnerable,
                                                          Ability().invulnerabilityDuration));
    StartRoutine(Regenerate());
    return true;
}

engine::Routine<> DeathIsNotTheEndComponent::Regenerate() {
    auto* health = dynamic_cast<TargetableComponent*>(SelfTarget());
    if (!health) co_return;
    // The unit can be destroyed during a wait, so the loop checks this handle before each step.
    const engine::Ref<TargetableComponent> unit(health);
    const DeathIsNotTheEnd& r = Ability();
    // The time is cut to whole seconds first: 5.5 s at a rate of 0.5 gives 5 / 0.5 = 10 steps.
    // With 200 maximum health and an amount of 0.3, a step restores 200 * 0.3 / 10 = 6.
    const float ticks = std::floor(r.regenerationTime) / r.tickRate;
    const double perTick = health->MaxHealth() * r.regenerationAmount / ticks;
    for (int i = 0; static_cast<float>(i) < ticks; ++i) {
        if (!unit) co_return;
        // Straight onto the health: no heal event, and it stops at the maximum.
        unit->health = std::min(unit->health + perTick, unit->MaxHealth());
        co_await engine::Seconds(r.tickRate);
    }
}

}  // namespace dusk::battle
