/*
 * Drives a unit's animator from its combat state and passes animation events back to the attack
 * code. Attack and Move record the state and set the animator's parameters; the handlers
 * registered in OnCreate let the clips call back, and AttackAnimationEvent raises the event for
 * the hit moment. The recorded state stays as last set when a clip ends, so IsAttacking asks the
 * animator instead. Without an animator the state still changes but nothing plays.
 */
#include "battle/units/CombatAnimator.h"

#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"

namespace dusk::battle {

int CombatAnimator::IsMovingBool() {
    static const int id = engine::Animator::StringToHash("isMoving");
    return id;
}

int CombatAnimator::AttackTrigger() {
    static const int id = engine::Animator::StringToHash("ability1");
    return id;
}

void CombatAnimator::SetState(CombatAnimatorState value) {
    const int v = static_cast<int>(value);
    // The range spans all four declared states, so each one except Move turns isMoving off.
    if (v >= 0 && v <= 3)
        if (engine::Animator* a = animator.get())
            a->SetBool(isMoving_, value == CombatAnimatorState::Move);
    state_ = value;
}

void CombatAnimator::Attack() {
    SetState(CombatAnimatorState::Attack);
    if (engine::Animator* a = animator.get()) {
        a->ResetTrigger(AttackTrigger());
        a->SetTrigger(AttackTrigger());
        a->SetBool(isMoving_, false);
    }
}

void CombatAnimator::Move() {
    SetState(CombatAnimatorState::Move);
    if (engine::Animator* a = animator.get()) a->SetBool(isMoving_, true);
}

bool CombatAnimator::IsAttacking() const {
    const engine::Animator* a = animator.get();
    return a && a->CurrentStateHasTag("Attack");
}

void CombatAnimator::CancelAttack() {
    if (engine::Animator* a = animator.get()) a->SetTrigger("cancelAbility");
}

void CombatAnimator::TriggerParticleEffect() {
    if (_particleTemplate.empty()) return;
    engine::Prefabs::Instantiate(_particleTemplate, transform().position() + _particleOffset, 0);
}

void CombatAnimator::OnCreate() {
    if (!animator) animator = object().GetComponent<engine::Animator>();
    // Events find these methods by name, so the strings must match those used in the animation
    // clips.
    DefineHandler("AttackAnimationEvent", [this] { AttackAnimationEvent(); });
    DefineHandler("TriggerParticleEffect", [this] { TriggerParticleEffect(); });
    DefineHandler("CancelAttack", [this] { CancelAttack(); });
}

void CombatAnimator::OnStart() {
    if (engine::Animator* a = animator.get()) a->SetFloat("offsetMoving", engine::Random::Value());
}

}  // namespace dusk::battle
