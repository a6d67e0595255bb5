#pragma once
// Sets the unit's rigid-body velocity once per physics step, while its move animation plays;
// MinionMovement and EnemyMovement say where each side walks.
#include "battle/components/IMover.h"
#include "core/types/StatType.h"
#include "core/units/ControlledBehaviour.h"
#include "core/units/IMovementDataProvider.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/anim/AnimatorParam.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Animator;
class Rigidbody;
}  // namespace dusk::engine

namespace dusk::battle {

class StatusEffectsComponent;

class MovementComponent : public ControlledBehaviour<IMovementDataProvider>, public IMover {
  public:
    static int IsMovingBool();

    double speed = 0;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<StatusEffectsComponent> _statusEffectsComponent;
    engine::Ref<engine::Animator> _animator;

    virtual float Speed() const;
    void FixedTick(float fixedDeltaTime) override;
    void Move() override;

    void OnCreate() override;
    void OnStart() override;

  protected:
    void Initialize() override { speed = _data->MoveSpeed(); }
    void Subscribe() override {}
    void UnSubscribe() override;
    void OnDestroy() override;

    float _movementSpeedStatModifier = 1;

  private:
    void OnStatModifierChanged(StatusEffectsComponent* sender, StatType stat);
    void OnStatusEffectsChanged();
    bool subscribed_ = false;
    engine::AnimatorParam isMoving_{IsMovingBool()};  // set every physics step
};

DUSK_COMPONENT(MovementComponent, (), (speed, _rigidbody, _statusEffectsComponent, _animator))

}  // namespace dusk::battle
