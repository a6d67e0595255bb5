/*
 * Implements two channels whose strikes are coroutines started per hit, each waiting until the
 * moment in the clip when the blow should land. BearFuryComponent measures its channel by the
 * clock in OnTick(), while CannonadeComponent counts hits and stops itself from OnHit(). Both take
 * their effect timing from the linked auto attack, and the cannonade also borrows that component's
 * target and its keepFiring flag for as long as it channels.
 */
#include "abilities/components/ChannelUltComponents.h"

#include <optional>

#include "abilities/framework/AbilityCasts.h"
#include "abilities/framework/IProjectile.h"
#include "core/units/PositionProvider.h"
#include "engine/Time.h"

namespace dusk::battle {

// With an auto attack linked, its timings replace the values set on this component; without one,
// the component's own values stay.
void BearFuryComponent::ValidateTemplate() {
    ChannelUltAbilityComponent::ValidateTemplate();
    if (AutoAttackComponent* a = _autoAttackComponent.get()) {
        abilityEffectTiming = a->abilityEffectTiming;
        animationDuration = a->animationDuration;
    }
}

void BearFuryComponent::StartChanneling() {
    ChannelUltAbilityComponent::StartChanneling();
    if (AbilitySystem* s = System()) NoteCast(s, "BearFury");
    if (engine::Animator* a = Animator()) a->SetFloat(AnimationSpeedFloat, animationDuration);
    startChannelTime = static_cast<float>(engine::Time::time());
}

// The comparison is strict: a channel begun at 12 with a duration of 5 stops on the first tick
// later than 17.
void BearFuryComponent::OnTick() {
    if (Channeling() &&
        static_cast<float>(engine::Time::time()) > startChannelTime + Ability().duration)
        StopChannel();
}

engine::Routine<> BearFuryComponent::OnHit(float /*animationDuration*/,
                                           float /*animationNormalizedTime*/,
                                           float /*animationSpeed*/) {
    engine::Animator* a = Animator();
    const float speed = a ? a->GetCurrentStateInfo().speedMultiplier : 1.0f;
    // The timing is given at speed 1, so 0.3 seconds at speed 1.5 becomes a wait of 0.2. A speed
    // of zero or less counts as 1.
    co_await engine::Seconds(abilityEffectTiming / (speed > 0 ? speed : 1.0f));
    // A strike whose wait ends after the channel stopped is still dealt.
    AbilitySystem* s = System();
    // Fetched after the wait, since either object may have gone in the meantime; the strike is
    // then dropped.
    engine::Collider* area = areaOfEffect.get();
    if (!s || !area) co_return;
    for (ITargetable* t : s->AOETargets(*area, layerMask)) s->DealDamage(t, Ability().damage);
}

bool CannonadeComponent::CanCast() {
    AutoAttackComponent* a = _autoAttackComponent.get();
    return ChannelUltAbilityComponent::CanCast() && a && a->InRange();
}

void CannonadeComponent::ValidateTemplate() {
    ChannelUltAbilityComponent::ValidateTemplate();
    if (AutoAttackComponent* a = _autoAttackComponent.get())
        abilityEffectTiming = a->abilityEffectTiming;
}

void CannonadeComponent::StartChanneling() {
    ChannelUltAbilityComponent::StartChanneling();
    if (AbilitySystem* s = System()) NoteCast(s, "Cannonade");
    if (engine::Animator* a = Animator())
        a->SetFloat(AnimationSpeedFloat, Ability().animationSpeed);
    // Must be saved before the first OnHit(), which clears the flag; StopChannel() restores this
    // copy.
    if (AutoAttackComponent* a = _autoAttackComponent.get()) keptFiring_ = a->keepFiring;
    hits = 0;
}

void CannonadeComponent::StopChannel() {
    ChannelUltAbilityComponent::StopChannel();
    // The auto attack gets its own setting back: an attack timed by its clip that were left
    // waiting for animation events would never fire again.
    if (AutoAttackComponent* a = _autoAttackComponent.get()) a->keepFiring = keptFiring_;
}

engine::Routine<> CannonadeComponent::OnHit(float animationDuration, float animationNormalizedTime,
                                            float animationSpeed) {
    AutoAttackComponent* attack = _autoAttackComponent.get();
    if (attack) attack->keepFiring = false;  // the channel's events fire no auto attacks
    ++hits;
    // Subtracts the part of the clip already played. A timing of 0.6 at speed 2 is 0.3; at
    // normalized time 0.1 of a 1 second clip, 0.2 remains. A result of zero or less fires at once.
    const float delay = abilityEffectTiming / (animationSpeed > 0 ? animationSpeed : 1.0f) -
                        animationNormalizedTime * animationDuration;
    if (delay > 0) co_await engine::Seconds(delay);
    AbilitySystem* s = System();
    if (s && !projectile.empty()) {
        engine::SceneObject& copy = misc::SpawnEffect(projectile, transform(), true);
        copy.transform().SetLocalRotation(transform().rotation());
        std::optional<engine::Vec3> aim;
        // Looked up again because the pointer taken before the wait may no longer be good. Without
        // a target the aim stays empty and the projectile is still set up.
        attack = _autoAttackComponent.get();
        if (attack && (attack->InRange() || attack->Target()))
            aim = attack->CachedTarget()->Position();
        if (auto* shot = copy.GetComponent<IProjectile>())
            shot->Setup(aim, s->DamageInfo(Ability().damagePercentage), 1000);
    }
    // Checked after the shot, so the last projectile leaves before the channel ends. A hit that
    // spawned nothing counts too.
    if (hits >= Ability().shots) StopChannel();
}

}  // namespace dusk::battle
