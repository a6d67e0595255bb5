/*
 * Deals the damage of three abilities that borrow their target from the unit's auto attack instead
 * of searching for one. CanCast adds a target test to the base class's check, and AbilityEffect
 * looks its references up again because they may have changed in between. The bite and the nova
 * hit through the ability system and attach an effect to the unit, while the fireball hands its
 * damage to a spawned projectile.
 */
#include "abilities/components/TriggeredAttackComponents.h"

#include <cmath>
#include <memory>

#include "abilities/components/AbilityEffects.h"
#include "abilities/effects/BurnEffect.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/framework/AbilityCasts.h"
#include "abilities/framework/IProjectile.h"
#include "core/units/PositionProvider.h"

namespace dusk::battle {

namespace {

// A null component counts as having no target. The code below relies on this test before it reads
// CachedTarget.
bool HasTarget(AutoAttackComponent* a) { return a && a->InRange(); }

}  // namespace

bool BatInfectiousBiteComponent::CanCast() {
    return TriggerAbilityComponent::CanCast() && HasTarget(autoAttack.get());
}

void BatInfectiousBiteComponent::AbilityEffect() {
    AutoAttackComponent* a = autoAttack.get();
    AbilitySystem* s = System();
    if (!s || !HasTarget(a)) return;
    const TargetRef target(a->CachedTarget());
    NoteCast(s, "InfectiousBite");
    s->DealDamage(target.get(), Ability().damagePercentage);
    // The hit may have removed the unit, so the handle is asked again before the debuff goes on.
    if (ITargetable* t = target.get())
        t->UpdateStatEffect(std::make_shared<StatEffect>(this, StatType::DefenceReduction,
                                                         Ability().defenceReductionModifier,
                                                         Ability().defenceReductionDuration));
}

bool FireballComponent::CanCast() {
    return TriggerAbilityComponent::CanCast() && HasTarget(autoAttack.get());
}

void FireballComponent::AbilityEffect() {
    AutoAttackComponent* a = autoAttack.get();
    AbilitySystem* s = System();
    if (!s || !HasTarget(a) || projectile.empty()) return;
    NoteCast(s, "Fireball");
    engine::SceneObject& copy = misc::SpawnEffect(projectile, transform(), true);
    copy.transform().SetLocalRotation(transform().rotation());
    // The shot is given the target's position at this moment, not the target, so this call does
    // not tell it where the unit moves later.
    if (auto* shot = copy.GetComponent<IProjectile>())
        shot->Setup(a->CachedTarget()->Position(), s->DamageInfo(Ability().damagePercentage),
                    a->Range());
}

bool FireNovaComponent::InRange() {
    AutoAttackComponent* a = autoAttack.get();
    engine::CircleCollider* area = areaOfEffect.get();
    if (!HasTarget(a) || !area) return false;
    const engine::Vec3 t = a->CachedTarget()->Position();
    const engine::Vec3 at = transform().position();
    // Distance in the x/y plane, compared strictly: a target 3 across and 4 up is 5 away, inside a
    // radius of 6 but outside a radius of 5.
    return std::hypot(t.x - at.x, t.y - at.y) < area->radius;
}

bool FireNovaComponent::CanCast() { return UltTriggerComponent::CanCast() && InRange(); }

void FireNovaComponent::PreEffect() {
    SpawnScaledEffect(effectTemplate, transform().position(), transform(), effectSize);
}

void FireNovaComponent::AbilityEffect() {
    UltTriggerComponent::AbilityEffect();
    AbilitySystem* s = System();
    engine::CircleCollider* area = areaOfEffect.get();
    if (!s || !area) return;
    NoteCast(s, "FireNova");
    for (ITargetable* unit : s->AOETargets(*area, layerMask)) {
        const TargetRef handle(unit);
        // The burn first, so the hit lands on a burning unit.
        unit->UpdateEffect(std::make_shared<BurnEffect>(s->DamageWithoutCrit()));
        // The handle is made before the burn goes on and tested after it, in case the unit is gone
        // by then.
        if (handle) s->DealDamage(unit, Ability().damagePercentage);
    }
}

}  // namespace dusk::battle
