/*
 * Throws a fireball in two steps tied together by an animation event. A tick that may cast stores
 * the target's position, starts listening, plays the auto attack trigger and sets the cooldown.
 * The event then clears _waitForTrigger, and the next tick spawns the ball at the stored position.
 */
#include "abilities/components/PyrogheistFireBallComponent.h"

#include "abilities/components/PyrogheistFireBallProjectile.h"
#include "abilities/framework/AbilityCasts.h"
#include "core/units/PositionProvider.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace dusk::battle {

void PyrogheistFireBallComponent::OnStart() {
    if (_startOnCooldown) _cooldown = Ability().Cooldown;
    _waitForTrigger = true;
}

bool PyrogheistFireBallComponent::CanCast() {
    AutoAttackComponent* a = _autoAttack.get();
    if (!AbilityComponent::CanCast() || _cooldown > 0 || !a || !a->HasValidTarget()) return false;
    return !a->CachedTarget()->IsDestructible();
}

void PyrogheistFireBallComponent::OnTick() {
    AbilitySystem* s = System();
    if (!_waitForTrigger) {
        // Reset before the spawn, so one event releases one ball, and a throw without a system or
        // template is dropped rather than retried.
        _waitForTrigger = true;
        if (s && !_projectileTemplate.empty()) {
            engine::SceneObject& copy = misc::SpawnEffect(_projectileTemplate, transform(), true);
            const engine::Vec3 body =
                Body2D() ? Body2D()->transform().position() : transform().position();
            if (auto* ball = copy.GetComponent<PyrogheistFireBallProjectile>())
                ball->Init(_targetPosition, {body.x, body.y, 0}, Ability().AreaOfEffect,
                           Ability().TravelSpeed, _layerMask,
                           s->DamageInfo(Ability().DamageModifier), true, 0);
            NoteCast(s, "PyrogheistFireBall");
        }
    } else if (CanCast()) {
        _targetPosition = _autoAttack->CachedTarget()->Position();
        // Listening starts before the trigger, so an event raised during the trigger call is still
        // caught.
        Listen(true);
        TriggerBySlot(AbilityTrigger::AutoAttack);
        _cooldown = Ability().Cooldown;
    } else {
        _cooldown -= engine::Time::delta();
    }
}

// The event's content is not looked at: the first one after the cast releases the ball.
void PyrogheistFireBallComponent::TriggerReceived(const AbilityAnimationEvent& /*e*/) {
    _waitForTrigger = false;
    Listen(false);
}

void PyrogheistFireBallComponent::Listen(bool on) {
    AbilitySystem* s = System();
    // Repeated calls with the same value do nothing, so the handler is added once and OnDestroy
    // can call this at any stage.
    if (!s || on == listening_) return;
    listening_ = on;
    if (on)
        s->AnimationEventReceived.Add(this, &PyrogheistFireBallComponent::TriggerReceived);
    else
        s->AnimationEventReceived.Remove(this, &PyrogheistFireBallComponent::TriggerReceived);
}

void PyrogheistFireBallComponent::OnDestroy() { Listen(false); }

}  // namespace dusk::battle
