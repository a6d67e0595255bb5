#pragma once
// The soul catcher: every enemy death sends a soul to one soul catcher in turn; its stacks make
// the auto attack hit harder, the body bigger and tougher, feed the beam ultimate (which spends
// them) and the blast it leaves when it is removed.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "abilities/framework/AutoAttackComponentBase.h"
#include "abilities/framework/IFacingOverride.h"
#include "abilities/framework/UltComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/fx/LineRenderer.h"
#include "engine/tween/Curves.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class SoulCatcherEssenceEaterComponent
    : public AbilityComponent<abilities::AbilitySoulCatcherEssenceEater> {
  public:
    std::string _effectTemplate;  // the soul flying in; none flies invisibly
    engine::AnimationCurve _speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _animationTime = 0.6f;
    float _speedDistanceFalloff = 1.1f;
    engine::AnimationCurve HeightOffsetCurve = ArcCurve();
    float HeightOffsetScale = 1.0f;
    float HeightOffsetDistanceModifier = 1.05f;
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);

    // Stored plus in flight. Writing clamps to 0..MaxStacks and always raises StacksChanged.
    int32_t Stacks() const { return _stacks + _incommingStacks; }
    void SetStacks(int32_t value);
    int32_t StoredStacks() const { return _stacks; }
    int32_t IncomingStacks() const { return _incommingStacks; }
    int32_t MaxStacks() const { return Ability().MaxStacks; }
    bool Maxed() const { return Stacks() >= MaxStacks(); }
    bool UsingEssence() const { return _usingEssence; }
    bool CanReceiveEssence() const { return !Maxed() && !_usingEssence; }
    size_t SoulsInFlight() const { return _activeSouls.size(); }

    // A new handler hears the current total at once, so late starters begin in step.
    template <class T, class M>
    void AddStacksChanged(T* obj, M method) {
        std::lock_guard lock(StacksLock());
        _stacksChanged.Add(obj, method);
        (obj->*method)(Stacks());
    }
    template <class T, class M>
    void RemoveStacksChanged(T* obj, M method) {
        _stacksChanged.Remove(obj, method);
    }

    void ConsumeEssence(engine::Vec3 deathPosition);
    void StartUsingEssence();
    void StopUsingEssence();
    // Spends that share of the stacks held when the spending began; fractions carry over.
    void UseEssence(float percentageOfMax);

    // Flight time for a soul coming from `distance` away.
    float FlightTime(float distance) const;

    void OnStart() override;
    void OnDestroy() override;

  private:
    static engine::AnimationCurve ArcCurve();
    static std::mutex& StacksLock();
    engine::Routine<> Flight(engine::Vec3 from);

    engine::Event<int32_t> _stacksChanged;
    int32_t _stacks = 0;
    int32_t _incommingStacks = 0;
    bool _usingEssence = false;
    std::vector<engine::Ref<engine::SceneObject>> _activeSouls;
    float _restSouls = 0;
    int32_t _soulsBeingUsed = 0;
    bool enlisted_ = false;
};

DUSK_COMPONENT(SoulCatcherEssenceEaterComponent, (),
               (ability, _effectTemplate, _animationTime, _speedDistanceFalloff, HeightOffsetScale,
                HeightOffsetDistanceModifier))

// Hands each enemy death to the soul catchers that can take a soul, in turn.
class SoulCatcherEssenceDistributor {
  public:
    SoulCatcherEssenceDistributor() = delete;
    // The battle connects its enemies' deaths here (the unit controllers live above this
    // folder); subscribed only while some soul catcher listens.
    struct DeathSource {
        std::function<void()> subscribe, unsubscribe;
    };
    static void SetDeathSource(DeathSource source);

    // Every battle starts with no soul catcher enlisted and the turn at the first.
    static void Reset();
    static void Enlist(SoulCatcherEssenceEaterComponent* eater);
    static void DeList(SoulCatcherEssenceEaterComponent* eater);
    static void OnEnemyDied(engine::Vec3 deathPosition);
    static size_t Subscribers();
    static bool Listening();
};

class SoulCatcherAutoComponent : public AutoAttackComponentBase<abilities::AbilitySoulCatcherAuto> {
  public:
    engine::Ref<SoulCatcherEssenceEaterComponent> _essenceComponent;

    float DamagePercentage() override {
        return Ability().damagePercentage * (1 + Ability().DamageModifierPerStack * _stacks);
    }
    void OnEssenceChanged(int32_t stacks) { _stacks = stacks; }
    void OnStart() override;
    void OnDestroy() override;

  private:
    int32_t _stacks = 0;
    bool listening_ = false;
};

DUSK_COMPONENT(SoulCatcherAutoComponent, (),
               (ability, frameCountInterval, range, projectile, _projectileSpawnPositionComponent,
                areaOfEffect, rangeCollider2D, layermask, homing, abilityEffectTiming,
                animationDuration, audioClip, audioSourceTemplate, keepFiring, _essenceComponent))

class SoulCatcherGlutComponent : public AbilityComponent<abilities::AbilitySoulCatcherGlut> {
  public:
    engine::Ref<SoulCatcherEssenceEaterComponent> _essenceComponent;
    float _growTime = 0.4f;
    engine::Ref<engine::SceneObject> _growTarget;

    void OnEssenceChanged(int32_t stacks);
    void UpdateEffect(int32_t stacks);
    int32_t HandledStacks() const { return _stacks; }

    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Routine<> Grow();
    int32_t _stacks = 0;
    engine::Vec3 _defaultScale{1, 1, 1};
    engine::RoutineHandle growing_;
    bool listening_ = false;
};

DUSK_COMPONENT(SoulCatcherGlutComponent, (), (ability, _essenceComponent, _growTime, _growTarget))

class SoulCatcherDeathlyDepartureComponent
    : public AbilityComponent<abilities::AbilitySoulCatcherDeathlyDeparture> {
  public:
    engine::Ref<SoulCatcherEssenceEaterComponent> _essenceComponent;
    uint32_t _layerMask = 0;
    engine::Event<> _destroyed;

    void OnStacksChanged(int32_t stacks) { _stacks = stacks; }
    float BlastDamage() const {
        return Ability().DamageModifierBase + Ability().DamageModifierPerStack * _stacks;
    }

    void OnStart() override;
    void OnDestroy() override;

  private:
    void Blast();
    int32_t _stacks = 0;
    bool listening_ = false;
};

DUSK_COMPONENT(SoulCatcherDeathlyDepartureComponent, (), (ability, _essenceComponent, _layerMask))

class SoulCatcherNetherworldUnleashedComponent
    : public UltComponent<abilities::AbilitySoulCatcherNetherworldUnleashed> {
  public:
    engine::Ref<engine::Behaviour> _lookAtTarget;  // an IFacingOverride, when the unit has one
    engine::Ref<SoulCatcherEssenceEaterComponent> _essenceComponent;
    engine::Ref<SoulCatcherAutoComponent> _attackComponent;
    engine::Ref<engine::SceneObject> _startEffect;
    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderer;
    float _angleDrag = 0.2f;
    float _originOffset = 0.3f;
    float _beamWidth = 0.15f;
    float _waveOffsetFrequency = 3.0f;
    float _waveOffsetAmplitude = 15.0f;

    bool CanCast() override;
    bool Beaming() const { return _beaming; }
    float CurrentCooldown() const { return _cooldown; }
    engine::Vec3 BeamDirection() const { return _beamLerpedTargetDirection; }

    void DamageTick(int32_t totalStacks);
    void LerpBeam();

    void OnStart() override;
    void OnTick() override;

  protected:
    engine::Routine<> AbilityRoutine() override;

  private:
    void RayHits(engine::Vec3 offset, std::vector<ITargetable*>& found);
    float WorldScale() const;
    void SetWidths();
    void ShowBeam(bool shown);

    engine::Vec3 _beamLerpedTargetDirection{0, 1, 0};
    engine::Vec3 _beamTargetDirection{0, 1, 0};
    float _cooldown = 0;
    float _widthMultiplierBase = 0.1f;
    uint32_t _layerMask = 0;
    bool _beaming = false;
};

DUSK_COMPONENT(SoulCatcherNetherworldUnleashedComponent, (),
               (ability, _lookAtTarget, _essenceComponent, _attackComponent, _startEffect,
                _lineRenderer, _angleDrag, _originOffset, _beamWidth, _waveOffsetFrequency,
                _waveOffsetAmplitude))

}  // namespace dusk::battle
