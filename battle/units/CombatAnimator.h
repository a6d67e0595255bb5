#pragma once
// The bridge between an attack and the unit's sprite animator: starts the attack animation,
// reports its hit moment, and tells whether an attack animation plays.
#include <string>

#include "battle/units/ICombatAnimator.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/anim/AnimatorParam.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Animator;
}

namespace dusk::battle {

class CombatAnimator : public engine::Behaviour, public ICombatAnimator {
  public:
    static int IsMovingBool();
    static int AttackTrigger();

    engine::Ref<engine::Animator> animator;
    std::string _particleTemplate;  // a prefab name; none when empty
    engine::Vec3 _particleOffset{};

    CombatAnimatorState State() const override { return state_; }
    void SetState(CombatAnimatorState value);
    engine::Event<>& OnAttackAnimation() override { return onAttackAnimation_; }
    void Attack() override;
    void Move() override;
    bool IsAttacking() const;

    // Animation events.
    void AttackAnimationEvent() { onAttackAnimation_.Raise(); }
    void CancelAttack();
    void TriggerParticleEffect();

    void OnCreate() override;
    void OnStart() override;

  private:
    CombatAnimatorState state_ = CombatAnimatorState::Viri;
    engine::AnimatorParam isMoving_{IsMovingBool()};
    engine::Event<> onAttackAnimation_;
};

DUSK_COMPONENT(CombatAnimator, (), (animator, _particleTemplate, _particleOffset))

}  // namespace dusk::battle
