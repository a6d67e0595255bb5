#pragma once
// Abilities that strike every opposing unit in an area around the unit: the ultimate slam that
// stuns, the pounce on the same pattern without energy, and the channelled blaze that burns.
#include <memory>
#include <string>

#include "abilities/effects/StatusEffect.h"
#include "abilities/framework/AbilityComponent.h"
#include "abilities/framework/TriggerAbilityComponent.h"
#include "abilities/framework/UltTriggerComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class GreetMyLittleFriendComponent : public UltTriggerComponent<::dusk::GreetMyLittleFriend> {
  public:
    engine::Ref<engine::Collider> areaOfEffect;
    uint32_t layerMask = 0;
    std::string effectTemplate;
    float effectSize = 1;
    bool CanCast() override;

  protected:
    void AbilityEffect() override;
};

class PounceComponent : public TriggerAbilityComponent<::dusk::battle::Pounce> {
  public:
    engine::Ref<engine::Collider> areaOfEffect;
    uint32_t layerMask = 0;
    std::shared_ptr<StatusEffect> Effect() const;
    bool CanCast() override;

  protected:
    void AbilityEffect() override;
};

class ReleaseTheFlamesComponent : public AbilityComponent<::dusk::battle::ReleaseTheFlames> {
  public:
    engine::Ref<engine::SceneObject> burstEffect;
    engine::Ref<engine::SceneObject> continuesEffect;
    float delayBetweenEffects = 0.25f;
    uint32_t layerMask = 0;
    engine::Ref<engine::Collider> areaOfEffect;
    float _startChannelTime = 0;
    bool _active = false;

    bool CanCast() override;
    void OnEnable() override;
    void OnTick() override;
    void Animate();
    // One tick: a hit and a burn on every unit in the area.
    void DealDamage();

  private:
    engine::Routine<> AnimateRoutine();
    void ShowEffects(bool burst, bool continues);
};

DUSK_COMPONENT(GreetMyLittleFriendComponent, (),
               (ability, abilityEffectTiming, animationDuration, audioClip, audioSourceTemplate,
                keepFiring, areaOfEffect, layerMask, effectTemplate, effectSize))
DUSK_COMPONENT(PounceComponent, (),
               (ability, abilityEffectTiming, animationDuration, audioClip, audioSourceTemplate,
                keepFiring, areaOfEffect, layerMask))
DUSK_COMPONENT(ReleaseTheFlamesComponent, (),
               (ability, burstEffect, continuesEffect, delayBetweenEffects, layerMask,
                areaOfEffect))

}  // namespace dusk::battle
