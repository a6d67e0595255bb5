#pragma once
// A unit's plain attack: keeps the cadence, asks its target provider for a target, starts the
// attack animation and deals the hit at the animation's hit moment: melee or projectile (the
// area variants are AOEAttackComponent and ExplsionAttackComponent).
#include <cstdint>
#include <string>

#include "battle/components/IAttacker.h"
#include "core/types/StatType.h"
#include "core/units/ControlledBehaviour.h"
#include "core/units/IAttackDataProvider.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class CombatAnimator;
class StatusEffectsComponent;
class TargetProvider;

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

DUSK_COMPONENT(AttackComponent, (),
               (damage, timeBetweenAttacks, attackRange, type, projectile, _statusEffects, animator,
                targetProvider))

}  // namespace dusk::battle
