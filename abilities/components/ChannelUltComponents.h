#pragma once
// The channelled ultimates: bear fury strikes everything around the unit once per loop until
// its time is up; cannonade fires one projectile per loop until its shots are spent.
#include <cstdint>
#include <string>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/framework/ChannelUltAbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Ref.h"
#include "engine/physics/Collider.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class BearFuryComponent : public ChannelUltAbilityComponent<BearFury> {
  public:
    static inline const int AnimationSpeedFloat = engine::Animator::StringToHash("channelSpeed");

    engine::Ref<AutoAttackComponent> _autoAttackComponent;
    float animationDuration = 0;
    uint32_t layerMask = 0;
    engine::Ref<engine::Collider> areaOfEffect;
    float startChannelTime = 0;

    void ValidateTemplate() override;
    void StartChanneling() override;
    void OnTick() override;

  protected:
    engine::Routine<> OnHit(float animationDuration, float animationNormalizedTime,
                            float animationSpeed) override;
};

class CannonadeComponent : public ChannelUltAbilityComponent<Cannonade> {
  public:
    static inline const int AnimationSpeedFloat = engine::Animator::StringToHash("channelSpeed");

    engine::Ref<AutoAttackComponent> _autoAttackComponent;
    std::string projectile;  // a projectile prefab
    int32_t hits = 0;

    // Also waits, with a full charge, until the auto attack has a target.
    bool CanCast() override;
    void ValidateTemplate() override;
    void StartChanneling() override;
    void StopChannel() override;

  protected:
    engine::Routine<> OnHit(float animationDuration, float animationNormalizedTime,
                            float animationSpeed) override;

  private:
    bool keptFiring_ = false;  // the auto attack's own setting, given back when the channel ends
};

DUSK_COMPONENT(BearFuryComponent, (),
               (ability, abilityEffectTiming, audioSourceTemplate, loopAudioClip, triggerAudioClip,
                triggerAudioClipDelay, _autoAttackComponent, animationDuration, layerMask,
                areaOfEffect))
DUSK_COMPONENT(CannonadeComponent, (),
               (ability, abilityEffectTiming, audioSourceTemplate, loopAudioClip, triggerAudioClip,
                triggerAudioClipDelay, _autoAttackComponent, projectile))

}  // namespace dusk::battle
