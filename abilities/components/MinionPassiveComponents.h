#pragma once
// Minion abilities outside the ultimates: a repair while injured, a swipe that makes its area
// bleed, and a taunt that turns the other side in its circle onto the unit.
#include <cstdint>
#include <memory>

#include "abilities/effects/BleedEffect.h"
#include "abilities/framework/AbilityWithCooldownComponent.h"
#include "abilities/framework/TriggerAbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Ref.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class SelfRepairComponent : public AbilityWithCooldownComponent<::dusk::SelfRepair> {
  public:
    void OnTick() override;
};

class SwipeComponent : public TriggerAbilityComponent<::dusk::abilities::Swipe> {
  public:
    engine::Ref<engine::Collider> areaOfEffect;
    uint32_t layerMask = 0;
    std::shared_ptr<BleedEffect> Effect();
    bool CanCast() override;

  protected:
    void AbilityEffect() override;
};

class TauntComponent : public AbilityWithCooldownComponent<::dusk::Taunt> {
  public:
    engine::Ref<engine::CircleCollider> areaOfEffect;
    uint32_t layerMask = 0;
    void ValidateTemplate() override;
    void OnStart() override;
    void OnTick() override;
    // Taunts the other side in the circle; true when it found anyone (the cooldown started).
    bool Taunt();
};

DUSK_COMPONENT(SelfRepairComponent, (), (ability))
DUSK_COMPONENT(SwipeComponent, (),
               (ability, abilityEffectTiming, animationDuration, audioClip, audioSourceTemplate,
                keepFiring, areaOfEffect, layerMask))
DUSK_COMPONENT(TauntComponent, (), (ability, areaOfEffect, layerMask))

}  // namespace dusk::battle
