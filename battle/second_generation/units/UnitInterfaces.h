#pragma once
// IStats, IStatus, IStatusEffects, ITargetableV2, IUnitContext: what the second-generation unit
// parts ask each other through, instead of through the unit controller of the live battle.
#include <memory>

#include "core/units/ITargetable.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace dusk::battle {
class BleedEffect;
class BloodLustEffect;
class StatusEffect;
class TakeDamageInfo;
}  // namespace dusk::battle

namespace dusk::combat_v2::units {

class IStats {
  public:
    virtual ~IStats() = default;
    virtual float MaxHealth() const = 0;
    virtual float Damage() const = 0;
    virtual float AttackSpeed() const = 0;
    virtual float MovementSpeed() const = 0;
    virtual float LifeSteal() const = 0;
    virtual float Parry() const = 0;
    virtual float Dodge() const = 0;
    virtual float BlockChance() const = 0;
    virtual float BlockPercentage() const = 0;
    virtual float CritChance() const = 0;
    virtual float CritDamage() const = 0;
    virtual float Defence() const = 0;
};

class IStatus {
  public:
    virtual ~IStatus() = default;
    virtual bool IsTaunted() const = 0;
    virtual bool IsFeared() const = 0;
    virtual bool IsStunned() const = 0;
    virtual bool IsInvulnerable() const = 0;
    virtual bool HasSoulLink() const = 0;
    virtual bool HasBleed() const = 0;
    virtual bool HasBloodLust() const = 0;
};

class IStatusEffects {
  public:
    virtual ~IStatusEffects() = default;
    virtual battle::BleedEffect* Bleed() const = 0;
    virtual battle::BloodLustEffect* BloodLust() const = 0;
    virtual battle::StatusEffect* SoulLink() const = 0;
    virtual void AddEffect(std::shared_ptr<battle::StatusEffect> effect) = 0;
};

class ITargetableV2 {
  public:
    using DamageEvent = engine::Event<ITargetableV2*, const battle::TakeDamageInfo&>;
    virtual ~ITargetableV2() = default;
    virtual engine::Vec3 Position() const = 0;
    virtual bool Targetable() const = 0;
    virtual void SetTargetable(bool value) = 0;
    virtual double Health() const = 0;
    virtual bool IsDestructible() const = 0;
    // The health actually lost (negative for health gained); 0 when the hit did nothing.
    virtual double TakeDamage(battle::TakeDamageInfo& info) = 0;
    // Returns what the heal changed, as TakeDamage does (negative for health gained).
    virtual double Heal(battle::ITargetable* origin, double amount, battle::HealingType type) = 0;
    virtual DamageEvent& OnTakeDamage() = 0;
};

class IUnitContext : public IStats, public IStatus, public IStatusEffects, public ITargetableV2 {};

}  // namespace dusk::combat_v2::units
