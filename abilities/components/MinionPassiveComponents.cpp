/*
 * Runs five minion abilities, each in its own component driven through overridden hooks: ticks, a
 * cast, a collider contact or the auto attack's events. Numbers come from the record behind
 * Ability(), while the ability system finds the units inside an area collider and deals the
 * damage. The repair and the taunt call Use() after their effect has gone out, so a tick that
 * finds nothing to do costs no cooldown.
 */
#include "abilities/components/MinionPassiveComponents.h"

#include "abilities/components/AbilityEffects.h"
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
    // One heal covers the whole cooldown: 2 percent per second with a 5 second cooldown restores
    // 10 percent of maximum health at once.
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
        // Applying the bleed can remove the unit, so the handle is taken first and tested before
        // the pointer is used again.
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
    // Leaving before Use() keeps the ability ready, so OnTick searches again on the next tick
    // until someone is in the circle.
    if (found.empty()) return false;
    NoteCast(s, "Taunt");
    for (ITargetable* unit : found)
        unit->UpdateEffect(
            std::make_shared<TauntEffect>(this, TargetRef(self), Ability().duration));
    Use();
    return true;
}

void SelfExplodeComponent::ValidateTemplate() {
    AbilityComponent::ValidateTemplate();
    if (engine::CircleCollider* c = areaOfEffect.get(); c && ability)
        Extensions::SetRadius(*c, ability->record.radius);
}

void SelfExplodeComponent::OnStart() {
    if (engine::CircleCollider* c = areaOfEffect.get()) Extensions::SetRadius(*c, Ability().radius);
}

void SelfExplodeComponent::OnTriggerEnter(engine::Collider& other) {
    // Only the other side's units set it off: an ally brushing past is no target.
    AbilitySystem* s = System();
    ITargetable* unit = s ? OpposingUnit(*s, &other) : nullptr;
    if (unit && unit->IsValid()) Explode();
}

void SelfExplodeComponent::Explode() {
    ITargetable* self = SelfTarget();
    AbilitySystem* s = System();
    // A dying unit (or one that has already gone off) does nothing.
    if (exploded || !self || !self->IsValid() || !s) return;
    // Set before any damage goes out, so a contact raised by the blast or the death stops at the
    // check above instead of setting off a second one.
    exploded = true;
    NoteCast(s, "SelfExplode");
    SpawnScaledEffect(ExplosiveTemplate, self->Position(), transform(), 1);
    if (engine::CircleCollider* area = areaOfEffect.get())
        for (ITargetable* t : s->AOETargets(*area, layerMask))
            s->DealDamage(t, Ability().damagePercentage);
    if (TargetRef(self)) self->ForceKill();
}

void TakeAimComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    if (engine::Animator* a = Animator()) a->SetBool(PreAttack, true);
    // The flag keeps a repeated initialization from adding the handlers twice, and tells OnDestroy
    // whether there is anything to remove.
    if (AutoAttackComponent* a = _autoAttackComponent.get(); a && !listening_) {
        listening_ = true;
        a->UsedOnTarget.Add(this, &TakeAimComponent::OnHit);
        a->TargetChanged.Add(this, &TakeAimComponent::TargetChanged);
    }
    // The bonus is one permanent entry from the start; only its size changes.
    if (ITargetable* self = SelfTarget()) self->UpdateStatEffect(Effect());
}

void TakeAimComponent::OnDestroy() {
    if (AutoAttackComponent* a = _autoAttackComponent.get(); a && listening_) {
        a->UsedOnTarget.Remove(this, &TakeAimComponent::OnHit);
        a->TargetChanged.Remove(this, &TakeAimComponent::TargetChanged);
    }
}

std::shared_ptr<StatEffect> TakeAimComponent::Effect() const {
    // While inactive this carries a chance of 0, so switching the aim off updates the same entry
    // instead of removing it.
    return std::make_shared<StatEffect>(this, StatType::CriticalChance, CritChance(), 0.0f);
}

void TakeAimComponent::SetActive(bool value) {
    // OnHit comes here after each hit; without this exit every one of them would note a new cast
    // and resend the stat.
    if (value == active) return;
    active = value;
    if (active) NoteCast(System(), "TakeAim");
    if (ITargetable* self = SelfTarget()) self->UpdateStatEffect(Effect());
}

bool TakeAimComponent::NearTarget() const {
    const AutoAttackComponent* a = _autoAttackComponent.get();
    // Strictly nearer: with a range of 3, a target at 2.9 sharpens the aim and one at exactly 3
    // does not.
    return a && a->TargetDistance() < Range();
}

// Distance is judged on a target change and after a hit, not per tick, so a target that walks
// closer in between counts from the next hit.
void TakeAimComponent::TargetChanged() { SetActive(NearTarget()); }

void TakeAimComponent::OnHit(IAutoAttackComponent* /*sender*/, ITargetable* /*target*/) {
    if (engine::Animator* a = Animator()) a->SetBool(PreAttack, false);
    SetActive(NearTarget());
}

void TakeAimComponent::OnTick() {
    AutoAttackComponent* a = _autoAttackComponent.get();
    if (!a || !CanCast()) return;
    ITargetable* t = a->CachedTarget();
    // With no live target the animator goes back to the pre-attack pose, which OnHit ends at the
    // next hit.
    if (!t || !t->IsValid())
        if (engine::Animator* anim = Animator()) anim->SetBool(PreAttack, true);
}

}  // namespace dusk::battle
