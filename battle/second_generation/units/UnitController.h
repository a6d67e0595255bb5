#pragma once
// The second-generation unit's context: answers for the unit's stats, flags, slot effects and
// health by asking its status-effects and targetable components, hands itself to the targetable
// part when the unit starts, and runs the parts' frame loop.
#include <memory>

#include "battle/second_generation/units/StatusEffectsComponentV2.h"
#include "battle/second_generation/units/TargetableComponentV2.h"
#include "battle/second_generation/units/UnitInterfaces.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::battle {
class IBattleContext;
}
namespace dusk::engine {
class Collider;
}

namespace dusk::combat_v2::units {

class UnitController : public engine::Behaviour, public IUnitContext {
  public:
    // Both set on the unit's template; an absent one makes every question throw
    // engine::NullReferenceError.
    engine::Ref<TargetableComponentV2> targetableComponent;
    engine::Ref<StatusEffectsComponentV2> statusEffectsComponent;

    // The published battle context, read once.
    battle::IBattleContext* Context();
    engine::Collider* Collider() const { return nullptr; }

    float MaxHealth() const override { return Effects().MaxHealth(); }
    float Damage() const override { return Effects().Damage(); }
    float AttackSpeed() const override { return Effects().AttackSpeed(); }
    float MovementSpeed() const override { return Effects().MovementSpeed(); }
    float LifeSteal() const override { return Effects().LifeSteal(); }
    float Parry() const override { return Effects().Parry(); }
    float Dodge() const override { return Effects().Dodge(); }
    float BlockChance() const override { return Effects().BlockChance(); }
    float BlockPercentage() const override { return Effects().BlockPercentage(); }
    float CritChance() const override { return Effects().CritChance(); }
    float CritDamage() const override { return Effects().CritDamage(); }
    float Defence() const override { return Effects().Defence(); }
    bool IsTaunted() const override { return Effects().IsTaunted(); }
    bool IsFeared() const override { return Effects().IsFeared(); }
    bool IsStunned() const override { return Effects().IsStunned(); }
    bool IsInvulnerable() const override { return Effects().IsInvulnerable(); }
    bool HasSoulLink() const override { return Effects().HasSoulLink(); }
    bool HasBleed() const override { return Effects().HasBleed(); }
    bool HasBloodLust() const override { return Effects().HasBloodLust(); }
    battle::BleedEffect* Bleed() const override { return Effects().Bleed(); }
    battle::BloodLustEffect* BloodLust() const override { return Effects().BloodLust(); }
    battle::StatusEffect* SoulLink() const override { return Effects().SoulLink(); }
    void AddEffect(std::shared_ptr<battle::StatusEffect> effect) override {
        Effects().AddEffect(std::move(effect));
    }

    engine::Vec3 Position() const override { return Intake().Position(); }
    bool Targetable() const override { return Intake().Targetable(); }
    void SetTargetable(bool value) override { Intake().SetTargetable(value); }
    double Health() const override { return Intake().Health(); }
    bool IsDestructible() const override { return Intake().IsDestructible(); }
    double TakeDamage(battle::TakeDamageInfo& info) override { return Intake().TakeDamage(info); }
    double Heal(battle::ITargetable* origin, double amount, battle::HealingType type) override {
        return Intake().Heal(origin, amount, type);
    }
    DamageEvent& OnTakeDamage() override { return Intake().OnTakeDamage(); }
    // The hit as it is, for the necromancer too: it is marked to be ignored by one.
    double TakeFlatDamage(battle::TakeDamageInfo& info);
    // Units of this model are not pushed: always throws std::logic_error.
    void AddForce(engine::Vec2 force);

    void OnStart() override;
    void OnTick() override;
    void OnPhysicsStep() override;

  private:
    StatusEffectsComponentV2& Effects() const;
    TargetableComponentV2& Intake() const;
    battle::IBattleContext* _context = nullptr;
};

}  // namespace dusk::combat_v2::units
