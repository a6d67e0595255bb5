/*
 * Turns a parry into a delayed strike. OnParry stores the attacker, sets state to 0 and starts
 * Counter, which triggers the animation and waits; OnAnimationEvent sets state to 1 and so lets
 * the strike go through.
 */
#include "battle/components/CounterAttackComponent.h"

#include "abilities/framework/AbilityCasts.h"
#include "battle/components/TargetableComponent.h"

namespace dusk::battle {

void CounterAttackComponent::OnInitialized() {
    AbilityComponent::OnInitialized();
    AbilitySystem* s = System();
    // Guards against a second subscription, which would answer one parry twice.
    if (!s || listening_) return;
    listening_ = true;
    s->AnimationEventReceived.Add(this, &CounterAttackComponent::OnAnimationEvent);
    if (auto* health = dynamic_cast<TargetableComponent*>(SelfTarget())) {
        // Remembers the health that was subscribed to, so that OnDestroy unsubscribes from that
        // same one, if it still exists.
        listenedTo_ = health;
        health->OnParry.Add(this, &CounterAttackComponent::OnParry);
    }
}

void CounterAttackComponent::OnDestroy() {
    if (!listening_) return;
    if (AbilitySystem* s = System())
        s->AnimationEventReceived.Remove(this, &CounterAttackComponent::OnAnimationEvent);
    if (TargetableComponent* health = listenedTo_.get())
        health->OnParry.Remove(this, &CounterAttackComponent::OnParry);
}

void CounterAttackComponent::OnParry(ITargetable* attacker) {
    if (!CanCast() || !TargetRef::Alive(attacker) || !attacker->IsValidForDamage()) return;
    _target = attacker;
    state = 0;
    StartRoutine(Counter());
}

void CounterAttackComponent::OnAnimationEvent(const AbilityAnimationEvent& /*e*/) {
    if (state == 0) state = 1;
}

engine::Routine<> CounterAttackComponent::Counter() {
    // Attack speed can quicken the animation but not slow it: 1.5 plays at 1.5, 0.8 plays at 1.
    if (engine::Animator* a = Animator()) a->SetFloat(AnimationSpeedFloat, AnimationSpeed());
    TriggerBySlot(AbilityTrigger::SmallAttack);
    co_await engine::Until([this] { return state == 1; });
    // Read again after the wait, as the attacker may have died meanwhile; the counter then ends
    // without damage.
    ITargetable* t = _target.get();
    if (AbilitySystem* s = System(); s && t && t->IsValidForDamage()) {
        NoteCast(s, "CounterAttack");
        s->DealDamage(t, Ability().damagePercentage);
    }
}

}  // namespace dusk::battle
