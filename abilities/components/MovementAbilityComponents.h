#pragma once
// Abilities that take over the unit's movement for a while, setting its body's velocity every
// physics step: the phase shift through the other side's lines, weakest first, and the running
// start, a channelled charge down the field that strikes harder the longer it ran.
#include <cstdint>
#include <set>
#include <vector>

#include "abilities/framework/AbilityWithCooldownComponent.h"
#include "abilities/framework/ChannelUltAbilityComponent.h"
#include "abilities/framework/TriggerAbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TargetRef.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class PhaseComponent : public AbilityWithCooldownComponent<::dusk::PhaseShift>,
                       public engine::ContactListener {
  public:
    engine::Ref<engine::Collider> collider2D;  // the phase trigger, on only while shifting
    bool phaseShifting = false;
    TargetRef _target;
    float proximity = 1;
    engine::Vec3 positionOffset{0, 100, 0};
    engine::Ref<engine::SpriteRenderer> head;
    engine::Ref<engine::SceneObject> effect;
    bool moving = false;
    std::set<uint64_t> _cached;          // colliders touched in this shift
    std::vector<TargetRef> _targetsHit;  // units damaged in this shift

    float Speed() const;
    void StartShifting();
    void StopShifting();
    void UpdateTarget();
    bool WasHit(const ITargetable* t) const;
    void OnTick() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void OnInitialized() override;

  private:
    engine::Vec3 AimPoint(ITargetable* t) const;
};

class RunningStartComponent : public ChannelUltAbilityComponent<RunningStart>,
                              public ITriggerAbilityComponent,
                              public engine::ContactListener {
  public:
    static inline const int AnimationSpeedFloat = engine::Animator::StringToHash("channelSpeed");

    engine::Ref<engine::Collider> aoe;  // the impact area in front of the unit
    uint32_t layermask = 0;
    float _maxSpeed = 0, _startSpeed = 0;
    float _startChannelTime = 0;
    bool _waitingForAnimationEvent = false;
    float _hitProgress = 0;

    float Progress() const;
    float Speed() const;
    void StartChanneling() override;
    void StopChannel() override;
    void OnTick() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

  protected:
    engine::Routine<> OnHit(float animationDuration, float animationNormalizedTime,
                            float animationSpeed) override;

  private:
    void Touched(engine::Collider& other);
    engine::Routine<> CollisionRoutine();
};

DUSK_COMPONENT(PhaseComponent, (), (ability, collider2D, proximity, positionOffset, head, effect))
DUSK_COMPONENT(RunningStartComponent, (),
               (ability, abilityEffectTiming, audioSourceTemplate, loopAudioClip, triggerAudioClip,
                triggerAudioClipDelay, aoe, layermask))

}  // namespace dusk::battle
