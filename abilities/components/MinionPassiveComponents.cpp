#include "abilities/components/MinionPassiveComponents.h"

#include "abilities/effects/TauntEffect.h"
#include "abilities/framework/AbilityCasts.h"
#include "core/units/TargetRef.h"
#include "core/util/Extensions.h"

namespace dusk::battle {

void SelfRepairComponent::OnTick() {
    if (OnCooldown() || Held()) return;
    ITargetable* self = SelfTarget();
    // At full health the cooldown does not start, so the first heal after a hit comes at once.
    if (!self || self->Health() >= self->MaxHealth()) return;
    const SelfRepair& r = Ability();
    self->Heal(self, r.healthPercentagePerSecond * r.cooldown, false,
               HealingType::MaxHealthPercentage);
    Use();
}

std::shared_ptr<BleedEffect> SwipeComponent::Effect() {
    AbilitySystem* s = System();
    return std::make_shared<BleedEffect>(s ? s->DamageWithoutCrit() : 0.0);
}

bool SwipeComponent::CanCast() {
    AbilitySystem* s = System();
    return TriggerAbilityComponent::CanCast() && s && s->InRange();
}

void SwipeComponent::AbilityEffect() {
    AbilitySystem* s = System();
    engine::Collider* area = areaOfEffect.get();
    if (!s || !area) return;
    NoteCast(s, "Swipe");
    for (ITargetable* unit : s->AOETargets(*area, layerMask)) {
        const TargetRef handle(unit);
        // The bleed first, so the swipe's own hit lands on a bleeding unit.
        unit->UpdateEffect(Effect());
        if (handle) s->DealDamage(unit, Ability().damagePercentage);
    }
}

void TauntComponent::ValidateTemplate() {
    AbilityWithCooldownComponent::ValidateTemplate();
    if (engine::CircleCollider* c = areaOfEffect.get(); c && ability)
        Extensions::SetRadius(*c, ability->record.range);
}

void TauntComponent::OnStart() {
    if (engine::CircleCollider* c = areaOfEffect.get()) Extensions::SetRadius(*c, Ability().range);
}

void TauntComponent::OnTick() {
    if (!OnCooldown() && CanCast()) Taunt();
}

bool TauntComponent::Taunt() {
    AbilitySystem* s = System();
    engine::CircleCollider* area = areaOfEffect.get();
    ITargetable* self = SelfTarget();
    if (!s || !area || !self) return false;
    // The other side only: a taunt never turns the unit's own allies on it.
    const auto found = s->AOETargets(*area, layerMask);
    if (found.empty()) return false;
    NoteCast(s, "Taunt");
    for (ITargetable* unit : found)
        unit->UpdateEffect(
            std::make_shared<TauntEffect>(this, TargetRef(self), Ability().duration));
    Use();
    return true;
}

}  // namespace dusk::battle
