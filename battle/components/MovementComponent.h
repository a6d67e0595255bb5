#pragma once
// Sets the unit's rigid-body velocity once per physics step, while its move animation plays.
// Minions walk up and steer at the nearest enemy once close, slowed by their distance from the
// necromancer; enemies walk down and home in on the necromancer once close to it.
#include <vector>

#include "battle/components/TargetRef.h"
#include "battle/units/BattleUnit.h"
#include "battle/units/ControlledBehaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Animator;
class Rigidbody;
}  // namespace dusk::engine

namespace dusk::battle {

class StatusEffectsComponent;

class IMover {
  public:
    virtual ~IMover() = default;
    virtual void Move() = 0;
};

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
};

class MinionMovement : public MovementComponent {
  public:
    float _distance = 4;  // "close" radius
    float _speedModifier = 1;

    MinionMovement();
    ITargetable* CachedTarget() const { return _target.get(); }
    bool HasValidTarget() const { return IsValid(_target.get()); }
    bool CloseToTarget() const { return _closeToTarget; }
    bool IsValid(ITargetable* t) const;
    bool TryGetTarget();

    float Speed() const override;
    void Move() override;
    void OnTick() override;
    void OnLateTick() override;

  private:
    bool _closeToTarget = false;
    TargetRef _target;
    int _offset = 0;
    std::vector<TargetRef> inRangeTargets;
    static inline engine::ProcessValue<int> _sharedOffsetIndex;
};

class EnemyMovement : public MovementComponent {
  public:
    float distance = 3;

    float Speed() const override { return _movementSpeedStatModifier * static_cast<float>(speed); }
    void Move() override;
    void OnStart() override;
    void OnLateTick() override;
    bool CloseToNecromancer() const { return _closeToNecromancer; }

  private:
    bool _closeToNecromancer = false;
};

DUSK_COMPONENT(MovementComponent, (), (speed, _rigidbody, _statusEffectsComponent, _animator))
DUSK_COMPONENT(MinionMovement, (MovementComponent), (_distance, _speedModifier))
DUSK_COMPONENT(EnemyMovement, (MovementComponent), (distance))

}  // namespace dusk::battle
