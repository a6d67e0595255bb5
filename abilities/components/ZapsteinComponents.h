#pragma once
// Zapstein: the overcharge ultimate (faster swings that splash and release a lightning chain),
// the blown fuse that overcharges it for free when hurt, the stunning field of its conductor
// coils, the powered punch, and the auto attack that swings either way.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/components/AutoAttackComponent.h"
#include "abilities/components/LightningChainComponent.h"
#include "abilities/framework/UltComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/fx/ParticleSystem.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class ZapsteinOverchargeComponent;

// An AutoAttackComponent, so whatever looks for a unit's auto attack finds this one.
class ZapsteinAutoComponent : public AutoAttackComponent {
  public:
    engine::Ref<ZapsteinOverchargeComponent> _ultComponent;
    float _ultEffectTiming = 0.4f;
    float _ultAnimationDuration = 0.8f;

    float UltAnimationDuration() const { return _ultAnimationDuration; }
    float UltAnimationEffectTiming() const { return _ultEffectTiming; }
    float UltAbilityDuration() { return _ultAnimationDuration / AnimationSpeed(); }
    float UltAbilityEffectTiming() { return _ultEffectTiming / AnimationSpeed(); }
    // The generic cooldown with the overcharged swing's length.
    float UltCooldown() {
        const float c = Ability().cooldown;
        return UltAbilityDuration() + c - (c * AttackSpeed() - c);
    }
    void ActivateUlt() { _ultActive = true; }
    void DeActivateUlt() { _ultActive = false; }
    bool UltActive() const { return _ultActive; }

  protected:
    engine::Routine<> AbilityRoutine() override;

  private:
    engine::Routine<> OverchargedSwing();
    bool _ultActive = false;
};

DUSK_COMPONENT(ZapsteinAutoComponent, (AutoAttackComponent),
               (_ultComponent, _ultEffectTiming, _ultAnimationDuration))

class ZapsteinOverchargeComponent : public UltComponent<abilities::AbilityZapsteinOvercharge> {
  public:
    engine::Ref<ZapsteinAutoComponent> _auto;
    engine::Ref<LightningChainComponent> _chainComponent;
    std::string _impactEffectTemplate;
    engine::Ref<engine::SceneObject> _statusEffect;

    bool Active() const { return _active; }
    float AOE() const { return Ability().SplashArea; }
    float CurrentCooldown() const { return _cooldown; }
    bool CanCast() override;
    void Activate();
    void DeActivate();
    // Overcharges at once without energy; a running overcharge starts over.
    void BlownFuse();
    void Impact();
    void OnChainHit(TargetRef target, int32_t jumpIndex);
    // The share of the unit's damage that link `jumpIndex` (from 1) deals; never below 0.1.
    static float ChainDamageAt(const abilities::AbilityZapsteinOvercharge& a, int32_t jumpIndex);

    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

  protected:
    engine::Routine<> AbilityRoutine() override;

  private:
    bool _active = false;
    float _cooldown = 0;
    uint32_t _layerMask = 0;
    bool chainListening_ = false;
};

DUSK_COMPONENT(ZapsteinOverchargeComponent, (),
               (ability, _auto, _chainComponent, _impactEffectTemplate, _statusEffect))

class ZapsteinBlownFuseComponent : public AbilityComponent<abilities::AbilityZapsteinBlownFuse> {
  public:
    engine::Ref<ZapsteinOverchargeComponent> _overchargeComponent;

    void OnTakeDamage(ITargetable* sender, const TakeDamageInfo& info);
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    TargetRef listeningTo_;
};

DUSK_COMPONENT(ZapsteinBlownFuseComponent, (), (ability, _overchargeComponent))

class ZapsteinConductorCoilsComponent
    : public AbilityComponent<abilities::AbilityZapsteinConductorCoils> {
  public:
    engine::Ref<ZapsteinAutoComponent> _auto;
    engine::Ref<engine::ParticleSystem> _fieldEffect;

    float AOE() const { return Ability().DamageArea; }
    float AOEPulse() const { return Ability().DamageFrequency; }
    bool Running() const { return _running; }
    float CurrentCooldown() const { return _cooldown; }
    bool CanCast() override;
    void ValidateTemplate() override;

    void OnStart() override;
    void OnTick() override;

  private:
    engine::Routine<> Field();
    void ApplyField();
    float _cooldown = 0;
    bool _running = false;
    uint32_t _layerMask = 0;
};

DUSK_COMPONENT(ZapsteinConductorCoilsComponent, (), (ability, _auto, _fieldEffect))

class ZapsteinPoweredPunchComponent
    : public AbilityComponent<abilities::AbilityZapsteinPoweredPunch> {
  public:
    engine::Ref<ZapsteinAutoComponent> _auto;
    engine::Ref<engine::SceneObject> _HitEffect;
    std::string _StunEffect;

    float CurrentCooldown() const { return _cooldown; }
    size_t Stunning() const { return _stunEffects.size(); }
    bool CanCast() override { return _cooldown < 0; }
    void AutoOnUsed(IAutoAttackComponent* sender, ITargetable* target);
    void Use();

    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

  private:
    engine::Routine<> UpdateRunningEffects();
    float _cooldown = 0;
    std::vector<std::pair<TargetRef, double>> _stunEffects;  // target, game time of its punch
    bool _running = false;
    bool listening_ = false;
};

DUSK_COMPONENT(ZapsteinPoweredPunchComponent, (), (ability, _auto, _HitEffect, _StunEffect))

}  // namespace dusk::battle
