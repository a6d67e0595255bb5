#pragma once
// Everything that can be hit: units and buildings, as targeting, attacks and abilities see them.
#include <cstdint>
#include <memory>

#include "core/types/StatType.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "platform/Record.h"

namespace dusk::engine {
class Collider;
class Object;
}  // namespace dusk::engine

namespace dusk::battle {

class TakeDamageInfo;
class StatEffect;
class StatusEffect;

enum class HealingType : int32_t {
    Flat = 0,
    MaxHealthPercentage,
    CurrentHealthPercentage,
    Lifesteal
};
// Which side of the battlefield lookup a unit belongs to or searches.
enum class LookUpType : int32_t { Enemies = 0, Minions = 1 };
DUSK_ENUM(LookUpType, "Quillmoss.Battle.LookUpType", Enemies, Minions)

class ITargetable {
  public:
    virtual ~ITargetable() = default;
    virtual engine::Vec3 Position() = 0;
    virtual bool Targetable() const = 0;
    virtual void SetTargetable(bool value) = 0;
    virtual int Layer() const = 0;
    virtual double Health() const = 0;
    virtual double MaxHealth() const = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsValidForDamage() const = 0;
    virtual double TakeDamage(TakeDamageInfo& info) = 0;
    virtual void Heal(ITargetable* origin, double amount, bool isCritical, HealingType type) = 0;
    virtual double TakeFlatDamage(TakeDamageInfo& info) = 0;
    virtual void ForceKill() = 0;
    virtual engine::Event<ITargetable*, const TakeDamageInfo&>& OnTakeDamage() = 0;
    virtual engine::Collider* Collider() const = 0;
    virtual bool IsDestructible() const = 0;
    virtual void AddForce(engine::Vec2 force) = 0;
    virtual bool HasBleed() const = 0;
    virtual bool SoulLinked() const = 0;
    virtual float Size() const = 0;
    virtual int BleedStacks() const = 0;
    virtual int BurnStacks() const = 0;
    virtual void AddInterceptor(ITargetable* interceptor, double chance) = 0;
    virtual void RemoveInterceptor(ITargetable* interceptor) = 0;
    virtual void Intercept(TakeDamageInfo& damageInfo) = 0;
    virtual void UpdateStatEffect(std::shared_ptr<StatEffect> effect) = 0;
    virtual void UpdateEffect(std::shared_ptr<StatusEffect> effect) = 0;
    virtual void SizeChange(float abilitySizeModifier, float duration) = 0;
    // The engine object behind the target, so handles to it can tell when it is gone.
    virtual engine::Object& TargetObject() = 0;
};

}  // namespace dusk::battle
