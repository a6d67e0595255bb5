#pragma once
// Minion abilities outside the ultimates: a repair while injured, a swipe that makes its area
// bleed, a taunt that turns the other side in its circle onto the unit, a blast on the first
// touch of the other side, and an aim that sharpens while the target is near.
#include <cstdint>
#include <memory>
#include <string>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/effects/BleedEffect.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/framework/AbilityWithCooldownComponent.h"
#include "abilities/framework/TriggerAbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "engine/Ref.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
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

class SelfExplodeComponent : public AbilityComponent<::dusk::SelfExplode>,
                             public engine::ContactListener {
  public:
    std::string ExplosiveTemplate;
    uint32_t layerMask = 0;
    engine::Ref<engine::CircleCollider> areaOfEffect;
    bool exploded = false;

    void ValidateTemplate() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // Hurts the other side in the blast, then the unit dies, whoever was hit.
    void Explode();
};

class TakeAimComponent : public AbilityComponent<TakeAim> {
  public:
    static inline const int PreAttack = engine::Animator::StringToHash("preAttack");

    engine::Ref<AutoAttackComponent> _autoAttackComponent;
    bool active = false;

    float CritChance() const { return active ? Ability().critChance : 0.0f; }
    float Range() const { return Ability().range; }
    bool Active() const { return active; }
    void SetActive(bool value);
    std::shared_ptr<StatEffect> Effect() const;
    void OnTick() override;
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    void OnHit(IAutoAttackComponent* sender, ITargetable* target);
    void TargetChanged();
    bool NearTarget() const;
    bool listening_ = false;
};

DUSK_COMPONENT(SelfRepairComponent, (), (ability))
DUSK_COMPONENT(SwipeComponent, (),
               (ability, abilityEffectTiming, animationDuration, audioClip, audioSourceTemplate,
                keepFiring, areaOfEffect, layerMask))
DUSK_COMPONENT(TauntComponent, (), (ability, areaOfEffect, layerMask))
DUSK_COMPONENT(SelfExplodeComponent, (), (ability, ExplosiveTemplate, layerMask, areaOfEffect))
DUSK_COMPONENT(TakeAimComponent, (), (ability, _autoAttackComponent))

}  // namespace dusk::battle
