#include "abilities/components/AreaStrikeComponents.h"

#include "abilities/components/AbilityEffects.h"
#include "abilities/effects/BurnEffect.h"
#include "abilities/framework/AbilityCasts.h"
#include "core/units/TargetRef.h"
#include "engine/Time.h"

namespace dusk::battle {

namespace {

bool SystemInRange(AbilitySystem* s) { return s && s->InRange(); }

}  // namespace

bool GreetMyLittleFriendComponent::CanCast() {
    return UltTriggerComponent::CanCast() && SystemInRange(System());
}

void GreetMyLittleFriendComponent::AbilityEffect() {
    UltTriggerComponent::AbilityEffect();  // spends the charge, even on an empty area
    SpawnScaledEffect(effectTemplate, transform().position(), transform(), effectSize);
    AbilitySystem* s = System();
    engine::Collider* area = areaOfEffect.get();
    if (!s || !area) return;
    NoteCast(s, "GreetMyLittleFriend");
    const GreetMyLittleFriend& r = Ability();
    for (ITargetable* unit : s->AOETargets(*area, layerMask)) {
        const TargetRef handle(unit);
        TakeDamageInfo info = s->DamageInfo(r.damagePercentage);  // each rolls its own critical
        unit->TakeDamage(info);
        if (ITargetable* t = handle.get())
            t->UpdateEffect(
                std::make_shared<StatusEffect>(this, StatusEffectType::Stunned, r.stunDuration));
    }
}

std::shared_ptr<StatusEffect> PounceComponent::Effect() const {
    return std::make_shared<StatusEffect>(this, StatusEffectType::Stunned, Ability().stunDuration);
}

bool PounceComponent::CanCast() {
    return TriggerAbilityComponent::CanCast() && SystemInRange(System());
}

void PounceComponent::AbilityEffect() {
    AbilitySystem* s = System();
    engine::Collider* area = areaOfEffect.get();
    if (!s || !area) return;
    NoteCast(s, "Pounce");
    for (ITargetable* unit : s->AOETargets(*area, layerMask)) {
        const TargetRef handle(unit);
        // The stun first, so a unit the pounce kills was stunned too.
        unit->UpdateEffect(Effect());
        if (handle) s->DealDamage(unit, Ability().damage);
    }
}

void ReleaseTheFlamesComponent::OnEnable() {
    AbilityComponent::OnEnable();
    ShowEffects(false, false);
}

bool ReleaseTheFlamesComponent::CanCast() {
    const ReleaseTheFlames& r = Ability();
    return AbilityComponent::CanCast() && !_active && SystemInRange(System()) &&
           engine::Time::time() > _startChannelTime + r.duration + r.cooldown;
}

void ReleaseTheFlamesComponent::OnTick() {
    if (CanCast()) Animate();
}

void ReleaseTheFlamesComponent::Animate() {
    _active = true;
    StartRoutine(AnimateRoutine());
}

engine::Routine<> ReleaseTheFlamesComponent::AnimateRoutine() {
    engine::Animator* a = Animator();
    if (!(a && a->GetCurrentStateInfo().IsTag("Attack")))
        TriggerBySlot(AbilityTrigger::SmallAttack);
    if (AbilitySystem* s = System()) NoteCast(s, "ReleaseTheFlames");
    ShowEffects(true, false);
    co_await engine::Seconds(delayBetweenEffects);
    ShowEffects(true, true);
    _startChannelTime = static_cast<float>(engine::Time::time());
    // The blaze lasts its time whether or not anyone stays in the area.
    while (engine::Time::time() < _startChannelTime + Ability().duration) {
        DealDamage();
        co_await engine::Seconds(Ability().hitRate);
    }
    _active = false;
    ShowEffects(false, false);
}

void ReleaseTheFlamesComponent::DealDamage() {
    AbilitySystem* s = System();
    engine::Collider* area = areaOfEffect.get();
    if (!s || !area) return;
    for (ITargetable* unit : s->AOETargets(*area, layerMask)) {
        const TargetRef handle(unit);
        s->DealDamage(unit, Ability().dmgPerHit);
        if (ITargetable* t = handle.get())
            t->UpdateEffect(std::make_shared<BurnEffect>(s->DamageWithoutCrit()));
    }
}

void ReleaseTheFlamesComponent::ShowEffects(bool burst, bool continues) {
    if (engine::SceneObject* b = burstEffect.get()) b->SetActive(burst);
    if (engine::SceneObject* c = continuesEffect.get()) c->SetActive(continues);
}

}  // namespace dusk::battle
