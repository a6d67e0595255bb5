#pragma once
// Abilities on the trigger cycle that strike the auto attack's target or the units around the
// unit: the bat's infectious bite, the fireball and the fire nova.
#include <string>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/framework/TriggerAbilityComponent.h"
#include "abilities/framework/UltTriggerComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Ref.h"
#include "engine/physics/CircleCollider.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class BatInfectiousBiteComponent : public TriggerAbilityComponent<::dusk::InfectiousBite> {
  public:
    engine::Ref<AutoAttackComponent> autoAttack;
    bool CanCast() override;

  protected:
    void AbilityEffect() override;
};

class FireballComponent : public TriggerAbilityComponent<::dusk::Fireball> {
  public:
    engine::Ref<AutoAttackComponent> autoAttack;
    std::string projectile;  // a fireball projectile prefab
    bool CanCast() override;

  protected:
    void AbilityEffect() override;
};

class FireNovaComponent : public UltTriggerComponent<::dusk::FireNova> {
  public:
    engine::Ref<engine::CircleCollider> areaOfEffect;
    uint32_t layerMask = 0;
    std::string effectTemplate;
    float effectSize = 1;
    engine::Ref<AutoAttackComponent> autoAttack;

    // The auto attack's target stands inside the nova circle.
    bool InRange();
    bool CanCast() override;

  protected:
    void PreEffect() override;
    void AbilityEffect() override;
};

DUSK_COMPONENT(BatInfectiousBiteComponent, (),
               (ability, abilityEffectTiming, animationDuration, audioClip, audioSourceTemplate,
                keepFiring, autoAttack))
DUSK_COMPONENT(FireballComponent, (),
               (ability, abilityEffectTiming, animationDuration, audioClip, audioSourceTemplate,
                keepFiring, autoAttack, projectile))
DUSK_COMPONENT(FireNovaComponent, (),
               (ability, abilityEffectTiming, animationDuration, audioClip, audioSourceTemplate,
                keepFiring, areaOfEffect, layerMask, effectTemplate, effectSize, autoAttack))

}  // namespace dusk::battle
