#pragma once
// The possessor fights only while riding an allied minion: it flies to the nearest one, buffs it
// and, while on it, shoots homing bolts (its auto attack and energy), throws two bouncing balls
// that hurt harder where both hit, and fires volleys at the nearest enemies as its ultimate.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/effects/StatEffect.h"
#include "abilities/framework/AbilityComponent.h"
#include "abilities/framework/UltComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TakeDamageInfo.h"
#include "core/units/TargetRef.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/fx/Renderer.h"
#include "engine/tween/Curves.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class PossessorFireAtWillComponent;

// The possession: looking for a host, flying to it, riding it. The other abilities act only
// while it rides.
class PossessorPossessComponent : public AbilityComponent<abilities::AbilityPossessorPossess> {
  public:
    enum class State : int32_t { LookingForTarget = 0, Possessing = 1, Active = 2 };

    engine::AnimationCurve _travelAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _travelSpeed = 6;  // world units per second
    // Hidden while it rides inside its host.
    engine::Ref<engine::Renderer> _body;
    engine::Event<> PossedStateEntered, PossedStateLeft;

    bool Active() const { return _activeState == State::Active; }
    State ActiveState() const { return _activeState; }
    ITargetable* Host() const { return _target.get(); }
    float CurrentCooldown() const { return _cooldown; }
    bool CanCast() override { return AbilityComponent::CanCast() && !(_cooldown > 0); }
    std::shared_ptr<StatEffect> DamagePercentEffect() {
        return std::make_shared<StatEffect>(this, StatType::DamagePercent, Ability().DamageBuff, 0);
    }
    std::shared_ptr<StatEffect> AttackSpeedEffect() {
        return std::make_shared<StatEffect>(this, StatType::AttackSpeed, Ability().AttackSpeedBuff,
                                            0);
    }

    void SetState(State state);
    void TriggerReceived(const AbilityAnimationEvent& e);

    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

  private:
    void UpdateLookingForTarget(float dt);
    void UpdatePossessing(float dt);
    void UpdatePossessed();
    void EnteredPossessing();
    void ListenForTrigger(bool on);
    void SetBodyPosition(engine::Vec3 at);
    void Ride(bool riding);

    float _cooldown = 0;
    State _activeState = State::LookingForTarget;
    TargetRef _target;
    engine::Ref<engine::SceneObject> _animatorTransform;
    bool _waitForTrigger = false;
    engine::Vec3 _startPosition{};
    float _elapsedTime = 0, _time = 0;
    bool listening_ = false;
};

DUSK_COMPONENT(PossessorPossessComponent, (), (ability, _travelSpeed, _body))

class PossessorAutoComponent : public AbilityComponent<abilities::AbilityPossessorAuto>,
                               public IEnergyGenerator,
                               public ITargetProvider {
  public:
    engine::Ref<PossessorFireAtWillComponent> _ult;
    engine::Ref<PossessorPossessComponent> _possess;
    uint32_t _layerMask = 0;
    std::string _projectileTemplate;

    bool CanCast() override;
    engine::Event<IEnergyGenerator*, int32_t>& EnergyGenerated() override { return generated_; }
    bool InRange() const override { return HasValidTarget(); }
    float Range() const override { return Ability().Range; }
    ITargetable* CachedTarget() const override { return _target.get(); }
    bool IsValid(ITargetable* t) const override;
    bool HasValidTarget() const override { return IsValid(_target.get()); }
    void OverrideTarget(ITargetable* t) override { _target = t; }
    int32_t EnergyPerHit() const;
    float AttackSpeed();
    // The record's, shortened by the unit's attack-speed bonus.
    float Cooldown() { return Ability().Cooldown * (2 - AttackSpeed()); }
    float CurrentCooldown() const { return _cooldown; }

    bool TryGetTarget(TargetRef& target);
    void Use();

    void OnTick() override;

  private:
    float _cooldown = 0;
    std::vector<TargetRef> _inRangeTargets;
    TargetRef _target;
    engine::Event<IEnergyGenerator*, int32_t> generated_;
};

DUSK_COMPONENT(PossessorAutoComponent, (),
               (ability, _ult, _possess, _layerMask, _projectileTemplate))

class PossessorFireAtWillComponent : public UltComponent<abilities::AbilityPossessorFireAtWill> {
  public:
    engine::Ref<PossessorPossessComponent> _possess;
    std::string _projectileTemplate;
    uint32_t layerMask = 0;

    bool Active() const { return _active; }
    float Range() const { return Ability().Range; }
    float CurrentCooldown() const { return _cooldown; }
    bool CanCast() override;
    // One volley: a bolt at each of the nearest enemies, up to the record's shots.
    int Volley();

    void OnTick() override;

  protected:
    engine::Routine<> AbilityRoutine() override;

  private:
    float _cooldown = 0;
    bool _active = false;
};

DUSK_COMPONENT(PossessorFireAtWillComponent, (),
               (ability, _possess, _projectileTemplate, layerMask))

class PossessorHugeBallsComponent : public AbilityComponent<abilities::AbilityPossessorHugeBalls> {
  public:
    engine::Ref<PossessorPossessComponent> _possess;
    std::string _projectileTemplate, _secondProjectileTemplate;
    uint32_t _layerMask = 0;
    bool _startOnCooldown = false;

    bool CanCast() override;
    float CurrentCooldown() const { return _cooldown; }
    // The record's reach; the auto attack's when the record has none (a ball that searches a
    // circle of 0 never finds anyone).
    float Range();
    void Cast();

    bool BallOneApplyExtra(ITargetable* t, TakeDamageInfo& info);
    bool BallTwoApplyExtra(ITargetable* t, TakeDamageInfo& info);
    void BallOneHit(ITargetable* t) { _ballOneHits.emplace_back(t); }
    void BallTwoHit(ITargetable* t) { _ballTwoHits.emplace_back(t); }

    void OnStart() override;
    void OnTick() override;

  private:
    bool Extra(const std::vector<TargetRef>& other, ITargetable* t, TakeDamageInfo& info);
    void Throw(const std::string& prefab, bool first);

    std::vector<TargetRef> _ballOneHits, _ballTwoHits;
    float _cooldown = 0;
};

DUSK_COMPONENT(PossessorHugeBallsComponent, (),
               (ability, _possess, _projectileTemplate, _secondProjectileTemplate, _layerMask,
                _startOnCooldown))

// The arc both projectiles fly: `time` seconds from `_origin` to `_targetPosition`.
struct PossessorArc {
    engine::AnimationCurve _speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _speedDistanceFalloff = 1.1f;
    engine::AnimationCurve HeightOffsetCurve{{{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}}};
    float HeightOffsetScale = 0.6f;
    float HeightOffsetDistanceModifier = 1.05f;

    // `speed` is the base flight time in seconds; the distance lengthens it.
    float FlightTime(float speed, float distance) const {
        return speed + std::pow(_speedDistanceFalloff, distance) - 1;
    }
    // One frame of the flight at `elapsed` of `time`: the aim follows a target that moved less
    // than 1 unit, else homing stops for good; `lower` scales the arc's height.
    engine::Vec3 Fly(ITargetable* target, bool& homing, engine::Vec3& targetPosition,
                     engine::Vec3 origin, float elapsed, float time, float dist, float lower) const;
};

class PossessorProjectile : public engine::Behaviour, public PossessorArc {
  public:
    engine::Event<> OnHit;

    void Init(ITargetable* target, engine::Vec3 origin, float range, float speed,
              const TakeDamageInfo& damageInfo);
    bool Homing() const { return _homing; }
    float Duration() const { return time; }

    void OnTick() override;
    void OnDestroy() override;

  private:
    TargetRef _target;
    engine::Vec3 _origin{}, _targetPosition{};
    float _range = 0;
    TakeDamageInfo _damageInfo;
    bool _homing = false;
    float dist = 0, time = 0, elapsedTime = 0;
    bool initialized_ = false, landed_ = false;
};

DUSK_COMPONENT(PossessorProjectile, (),
               (_speedDistanceFalloff, HeightOffsetScale, HeightOffsetDistanceModifier))

class PossessorProjectileWithBounce : public engine::Behaviour, public PossessorArc {
  public:
    // True when `info` replaces the ball's own damage.
    using ApplyExtraDamageHandler = std::function<bool(ITargetable*, TakeDamageInfo&)>;
    float HeightOffsetBounceFalloff = 0.5f;
    float RangeBounceFalloff = 0.3f;
    engine::Event<> OnHit;

    void Init(engine::Vec3 origin, float range, float speed, int32_t maxBounce, uint32_t layerMask,
              const TakeDamageInfo& damageInfo, ApplyExtraDamageHandler applyExtraDamage,
              std::function<void(ITargetable*)> targetHit);
    int32_t Bounce() const { return _bounce; }
    ITargetable* Target() const { return _target.get(); }

    void OnTick() override;
    void OnDestroy() override;

  private:
    void Arrive();
    void FindTarget();

    TargetRef _target;
    engine::Vec3 _origin{}, _targetPosition{};
    float _range = 0;
    TakeDamageInfo _damageInfo;
    bool _homing = false;
    int32_t _bounce = 0, _maxBounce = 0;
    uint32_t _layerMask = 0;
    float dist = 0, time = 0, elapsedTime = 0, _speed = 0;
    ApplyExtraDamageHandler ApplyExtraDamage;
    std::function<void(ITargetable*)> TargetHit;
    bool initialized_ = false, finished_ = false;
};

DUSK_COMPONENT(PossessorProjectileWithBounce, (),
               (_speedDistanceFalloff, HeightOffsetScale, HeightOffsetDistanceModifier,
                HeightOffsetBounceFalloff, RangeBounceFalloff))

}  // namespace dusk::battle
