#pragma once
// A unit's plain attack: keeps the cadence, asks its target provider for a target, starts the
// attack animation and deals the hit at the animation's hit moment: melee, projectile or area.
#include <optional>
#include <string>

#include "battle/units/BattleUnit.h"
#include "battle/units/ControlledBehaviour.h"
#include "battle/units/TargetLookup.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Collider;
}

namespace dusk::battle {

class CombatAnimator;
class StatusEffectsComponent;
class TargetProvider;
class TargetableComponent;

class IAttacker {
  public:
    virtual ~IAttacker() = default;
    virtual void Attack() = 0;
};

class AttackComponent : public ControlledBehaviour<IAttackDataProvider>, public IAttacker {
  public:
    double damage = 0;
    double timeBetweenAttacks = 1;
    float attackRange = 50;
    int32_t type = 0;
    std::string projectile;  // a projectile prefab; none for melee units
    engine::Ref<StatusEffectsComponent> _statusEffects;
    engine::Ref<CombatAnimator> animator;
    engine::Ref<TargetProvider> targetProvider;

    double Damage() const { return damage; }
    double TimeBetweenAttacks() const { return timeBetweenAttacks * _attackspeedModifier; }
    double Cooldown() const { return _cooldown; }
    bool InRange() const;

    void Tick(float deltaTime) override;
    void Attack() override;
    void OnCreate() override;

  protected:
    void Initialize() override;
    void Subscribe() override;
    void UnSubscribe() override;
    virtual void OnHit();

    double _attackspeedModifier = 1;
    double _cooldown = 0;
    engine::Vec3 projectileTarget{};

  private:
    void OnStatModifierChanged(StatusEffectsComponent* sender, StatType stat);
    void OnAttackAnimation() { OnHit(); }
    bool subscribed_ = false;
};

// Hits every unit of one side overlapping an area, whatever the target provider holds.
class AOEAttackComponent : public AttackComponent {
  public:
    engine::Ref<engine::Collider> areaOfEffect;
    uint32_t layerMask = 0xFFFFFFFFu;
    LookUpType lookUpType = LookUpType::Minions;

    void OnCreate() override;

  protected:
    void Initialize() override;
    void OnHit() override;
    const misc::TargetLookup::Map* possibleTargets = nullptr;
};

// An area hit that also ends the unit itself.
class ExplsionAttackComponent : public AOEAttackComponent {
  public:
    engine::Ref<TargetableComponent> self;
    std::string explosionEffect;  // a prefab; none when empty

    void OnCreate() override;

  protected:
    void OnHit() override;
};

DUSK_COMPONENT(AttackComponent, (),
               (damage, timeBetweenAttacks, attackRange, type, projectile, _statusEffects, animator,
                targetProvider))
DUSK_COMPONENT(AOEAttackComponent, (AttackComponent), (areaOfEffect, layerMask, lookUpType))
DUSK_COMPONENT(ExplsionAttackComponent, (AOEAttackComponent), (self, explosionEffect))

}  // namespace dusk::battle
