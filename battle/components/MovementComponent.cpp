/*
 * Shared base for unit movement: it finds the unit's animator, body and status effects, keeps the
 * movement-speed modifier current through their events, and calls the virtual Move from the
 * physics step. OnCreate must run before OnStart, which subscribes to the component found there.
 */
#include "battle/components/MovementComponent.h"

#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/TargetableComponent.h"
#include "economy/BoosterMinionSpeedController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle {

int MovementComponent::IsMovingBool() {
    // Hashed once, on the first call, and reused by every movement.
    static const int id = engine::Animator::StringToHash("isMoving");
    return id;
}

void MovementComponent::OnCreate() {
    // The unit's own parts: a movement on the unit's root must not search the container of
    // every unit, or it drives the first unit there instead of its own.
    engine::SceneObject* root = &TargetableComponent::UnitRoot(object());
    // Only references left unset are searched for, so those set in the prefab are kept.
    if (!_animator) _animator = root->GetComponentInChildren<engine::Animator>();
    if (!_rigidbody) _rigidbody = root->GetComponentInChildren<engine::Rigidbody>();
    if (!_statusEffectsComponent)
        _statusEffectsComponent = root->GetComponentInChildren<StatusEffectsComponent>();
}

void MovementComponent::OnStart() {
    if (StatusEffectsComponent* s = _statusEffectsComponent.get()) {
        s->StatModifierChanged.Add(this, &MovementComponent::OnStatModifierChanged);
        s->StatusEffectsChanged.Add(this, &MovementComponent::OnStatusEffectsChanged);
        // Remembered so that OnDestroy removes the listeners only if OnStart added them.
        subscribed_ = true;
    }
}

// Does nothing; the listeners are removed in OnDestroy.
void MovementComponent::UnSubscribe() {}

void MovementComponent::OnDestroy() {
    if (subscribed_)
        if (StatusEffectsComponent* s = _statusEffectsComponent.get()) {
            s->StatModifierChanged.Remove(this, &MovementComponent::OnStatModifierChanged);
            s->StatusEffectsChanged.Remove(this, &MovementComponent::OnStatusEffectsChanged);
        }
    ControlledBehaviour::OnDestroy();
}

void MovementComponent::OnStatModifierChanged(StatusEffectsComponent* sender, StatType stat) {
    if (stat == StatType::MovementSpeed)
        _movementSpeedStatModifier = sender->StatModifier(StatType::MovementSpeed);
}

// This event names no stat, so the modifier is read again whatever changed.
void MovementComponent::OnStatusEffectsChanged() {
    if (StatusEffectsComponent* s = _statusEffectsComponent.get())
        _movementSpeedStatModifier = s->StatModifier(StatType::MovementSpeed);
}

float MovementComponent::Speed() const {
    return _movementSpeedStatModifier *
           static_cast<float>(speed * (1 + BoosterMinionSpeedController::SpeedModifier()));
}

void MovementComponent::FixedTick(float /*fixedDeltaTime*/) {
    engine::Animator* a = _animator.get();
    if (!a) return;
    a->SetBool(isMoving_, true);
    // In any other animation state Move is not called, so the body's velocity is left as it was.
    if (a->CurrentStateHasTag("Move")) Move();
}

void MovementComponent::Move() {
    // The velocity is speed times the step length, so `speed` is not in units per second: 100 with
    // a step of 0.02 gives a velocity of 2.
    if (engine::Rigidbody* body = _rigidbody.get())
        body->velocity = engine::Vec2{0, 1} * (Speed() * engine::Time::fixedDelta());
}

}  // namespace dusk::battle
