/*
 * Keeps passive effects current by answering events: an auto attack used on a target, a kill, or
 * the component being switched on or off. The event-driven components subscribe in OnInitialized
 * and unsubscribe in OnDestroy, with listening_ recording that the handler is in place. A handler
 * then builds a fresh effect and hands it to the unit attacked or to the component's own unit.
 */
#include "abilities/components/PassiveEffectComponents.h"

#include "abilities/effects/BleedEffect.h"
#include "abilities/effects/BlockEffect.h"
#include "abilities/effects/BloodLustEffect.h"

namespace dusk::battle {

void BleedComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    if (AutoAttackComponent* a = autoAttack.get(); a && !listening_) {
        listening_ = true;
        a->UsedOnTarget.Add(this, &BleedComponent::OnUsed);
    }
}

void BleedComponent::OnDestroy() {
    if (AutoAttackComponent* a = autoAttack.get(); a && listening_)
        a->UsedOnTarget.Remove(this, &BleedComponent::OnUsed);
}

void BleedComponent::OnUsed(IAutoAttackComponent* /*sender*/, ITargetable* target) {
    AbilitySystem* s = System();
    // The order of the tests matters: IsValid is called through the raw pointer, so the Alive test
    // has to pass first.
    if (!s || !TargetRef::Alive(target) || !target->IsValid()) return;
    target->UpdateEffect(std::make_shared<BleedEffect>(s->DamageWithoutCrit()));
}

void BloodLustComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    if (AbilitySystem* s = System(); s && !listening_) {
        listening_ = true;
        s->OnKill.Add(this, &BloodLustComponent::UpdateStatusEffect);
    }
}

void BloodLustComponent::OnDestroy() {
    if (AbilitySystem* s = System(); s && listening_)
        s->OnKill.Remove(this, &BloodLustComponent::UpdateStatusEffect);
}

void BloodLustComponent::UpdateStatusEffect() { Apply(1); }

void BloodLustComponent::Max() { Apply(10); }

void BloodLustComponent::Apply(int32_t stacks) {
    StatusEffectsComponent* s = StatusEffects();
    if (!s) return;
    const abilities::BloodLust& r = Ability();
    auto effect = std::make_shared<BloodLustEffect>(r.attackSpeedModifier, r.damageModifier,
                                                    r.maxStacks, r.duration);
    // The stack count goes in before the hand-over, as effect may be empty after std::move.
    effect->stacks = stacks;
    s->UpdateEffect(std::move(effect));
}

void BlockEffectComponent::OnEnable() { Apply(); }

void BlockEffectComponent::OnDisable() {
    if (StatusEffectsComponent* s = StatusEffects()) s->RemoveEffect(EffectOrigin::Of(&Ability()));
}

void BlockEffectComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    // Apply does nothing while StatusEffects() gives null, so applying again here covers an
    // OnEnable that ran too early.
    Apply();
}

void BlockEffectComponent::Apply() {
    if (StatusEffectsComponent* s = StatusEffects()) s->UpdateStatEffect(Ability().Effect());
}

void FrenzyComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    if (AutoAttackComponent* a = autoAttack.get(); a && !listening_) {
        listening_ = true;
        a->UsedOnTarget.Add(this, &FrenzyComponent::OnUsed);
    }
}

void FrenzyComponent::OnDestroy() {
    if (AutoAttackComponent* a = autoAttack.get(); a && listening_)
        a->UsedOnTarget.Remove(this, &FrenzyComponent::OnUsed);
}

// Attacks on A, A, B leave _stacks at 1, 2, 1: a change of target starts over at 1, as the new
// attack itself counts.
void FrenzyComponent::OnUsed(IAutoAttackComponent* /*sender*/, ITargetable* target) {
    const TargetRef hit(target);
    if (!hit || !target->IsValid()) return;
    // The counter has no top; only the exponent is capped.
    _stacks = _lastTarget.get() == target ? _stacks + 1 : 1;
    _lastTarget = target;
    if (StatusEffectsComponent* s = StatusEffects())
        s->UpdateStatEffect(std::make_shared<StatEffect>(
            this, StatType::AttackSpeed, Ability().AttackSpeedModifier(_stacks), 0.0f));
}

}  // namespace dusk::battle
