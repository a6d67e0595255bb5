#pragma once
// The passives without a cast: each keeps one effect up to date, on its own unit (a stat that
// follows a count of nearby colliders, a buff stacked on kills, a block) or on the units its auto
// attack hits (bleed).
#include <cstdint>
#include <memory>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/effects/StatEffect.h"
#include "abilities/framework/AbilityComponent.h"
#include "abilities/records/AbilityRecords.h"
#include "core/units/TargetRef.h"
#include "core/util/Extensions.h"
#include "engine/Ref.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactListener.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class BleedComponent : public AbilityComponent<abilities::Bleed> {
  public:
    engine::Ref<AutoAttackComponent> autoAttack;
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    void OnUsed(IAutoAttackComponent* sender, ITargetable* target);
    bool listening_ = false;
};

class BloodLustComponent : public AbilityComponent<abilities::BloodLust> {
  public:
    // One more stack, or the first, with the duration started over.
    void UpdateStatusEffect();
    // Ten stacks on a unit without blood lust; nine and one more on a unit with it.
    void Max();
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    void Apply(int32_t stacks);
    bool listening_ = false;
};

class BlockEffectComponent : public AbilityComponent<::dusk::BlockModifier> {
  public:
    // The block holds while the component is enabled, from before the unit starts.
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnInitialized() override;

  private:
    void Apply();
};

// Counts the colliders in its circle (the circle's layer decides which) and keeps one stat
// modifier on its unit: the record's share per collider.
template <class T>
class NearbyCountComponent : public AbilityComponent<T>, public engine::ContactListener {
  public:
    int32_t count = 0;
    engine::Ref<engine::CircleCollider> collider;

    void OnTriggerEnter(engine::Collider& /*other*/) override { Change(1); }
    void OnTriggerExit(engine::Collider& /*other*/) override { Change(-1); }

  protected:
    virtual StatType Stat() const = 0;
    virtual float PerCollider() const = 0;
    void OnInitialized() override {
        AbilityComponent<T>::OnInitialized();
        if (engine::CircleCollider* c = collider.get())
            Extensions::SetRadius(*c, this->Ability().radius);
    }

  private:
    void Change(int32_t by) {
        count += by;
        if (StatusEffectsComponent* s = this->StatusEffects())
            s->UpdateStatEffect(std::make_shared<StatEffect>(
                this, Stat(), PerCollider() * static_cast<float>(count), 0.0f));
    }
};

class DisciplinedComponent : public NearbyCountComponent<::dusk::Disciplined> {
  protected:
    StatType Stat() const override { return StatType::DamagePercent; }
    float PerCollider() const override { return Ability().damagePercentagePerSkeleton; }
};

class FireComponent : public NearbyCountComponent<Fire> {
  protected:
    StatType Stat() const override { return StatType::AttackSpeed; }
    float PerCollider() const override { return Ability().attackSpeedPerNearby; }
};

class FrenzyComponent : public AbilityComponent<::dusk::FrenzyAbility> {
  public:
    engine::Ref<AutoAttackComponent> autoAttack;
    int32_t _stacks = 0;
    TargetRef _lastTarget;

    void OnStart() override { _stacks = 0; }
    void OnDestroy() override;

  protected:
    void OnInitialized() override;

  private:
    void OnUsed(IAutoAttackComponent* sender, ITargetable* target);
    bool listening_ = false;
};

DUSK_COMPONENT(BleedComponent, (), (ability, autoAttack))
DUSK_COMPONENT(BloodLustComponent, (), (ability))
DUSK_COMPONENT(BlockEffectComponent, (), (ability))
DUSK_COMPONENT(DisciplinedComponent, (), (ability, count, collider))
DUSK_COMPONENT(FireComponent, (), (ability, count, collider))
DUSK_COMPONENT(FrenzyComponent, (), (ability, autoAttack))

}  // namespace dusk::battle
