#pragma once
// Passives that change stats: the unit's own on its health after each hit or heal, once on start
// or per death of its own side; its target's defence when marked. Each effect has the component as
// its origin, so one entry per stat is refreshed in place.
#include <cstdint>
#include <memory>
#include <optional>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/framework/AbilityComponent.h"
#include "abilities/framework/AbilityWithCooldownComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/ITargetable.h"
#include "core/units/TakeDamageInfo.h"
#include "core/units/TargetRef.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

// Listens to its unit's damage intake; the subclasses turn the new health into an effect.
template <class T>
class HealthIntakeComponent : public AbilityComponent<T> {
  public:
    void OnDestroy() override {
        if (ITargetable* self = listened_.get())
            self->OnTakeDamage().Remove(this, &HealthIntakeComponent::Intake);
    }
    void UpdateModifier(ITargetable* sender, const TakeDamageInfo& /*info*/) {
        if (sender) Changed(*sender);
    }

  protected:
    virtual void Changed(ITargetable& self) = 0;
    void OnInitialized() override {
        AbilityComponent<T>::OnInitialized();
        ITargetable* self = this->SelfTarget();
        if (!self || listened_) return;
        listened_ = self;
        self->OnTakeDamage().Add(this, &HealthIntakeComponent::Intake);
    }

  private:
    void Intake(ITargetable* sender, const TakeDamageInfo& info) { UpdateModifier(sender, info); }
    TargetRef listened_;
};

class HealthBasedStatComponent : public HealthIntakeComponent<::dusk::HealthBasedStat> {
  protected:
    void Changed(ITargetable& self) override;
};

class PanicComponent : public HealthIntakeComponent<::dusk::Panic> {
  protected:
    void Changed(ITargetable& self) override;
};

class PassiveStatComponent : public AbilityComponent<::dusk::StatModifier> {
  public:
    std::shared_ptr<StatEffect> Effect() const;
    void UpdateStatusEffect();
    void OnDisable() override;

  protected:
    void OnInitialized() override;
};

class InspireComponent : public AbilityComponent<Inspire> {
  public:
    int32_t stacks = 0;
    std::shared_ptr<StatEffect> Effect() const;
    // One more death of the owner's side.
    void AllyDied();
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    void EnemyDied();
    void MinionDied();
    std::optional<LookUpType> Side();
    std::optional<LookUpType> side_;
    bool listening_ = false;
};

// Lowers the defence of the auto attack's target whenever the cooldown allows.
class MarkedForDeathComponent : public AbilityWithCooldownComponent<::dusk::MarkedForDeath> {
  public:
    engine::Ref<AutoAttackComponent> autoAttackComponent;
    void OnTick() override;
    void Use() override;
};

DUSK_COMPONENT(HealthBasedStatComponent, (), (ability))
DUSK_COMPONENT(PanicComponent, (), (ability))
DUSK_COMPONENT(PassiveStatComponent, (), (ability))
DUSK_COMPONENT(InspireComponent, (), (ability, stacks))
DUSK_COMPONENT(MarkedForDeathComponent, (), (ability, autoAttackComponent))

}  // namespace dusk::battle
