#pragma once
// The second-generation unit's stats, status flags and status effects on one component: every
// change of an effect rewrites the stat or the flag it touches, and effects that ran out are
// removed each frame.
#include <memory>

#include "battle/second_generation/units/ModifiedStats.h"
#include "battle/second_generation/units/Status.h"
#include "battle/second_generation/units/StatusEffects.h"
#include "battle/second_generation/units/UnitInterfaces.h"
#include "engine/Behaviour.h"

namespace dusk::combat_v2::units {

class StatusEffectsComponentV2 : public engine::Behaviour,
                                 public IStatus,
                                 public IStats,
                                 public IStatusEffects {
  public:
    StatusEffects statusEffects;
    ModifiedStats stats;
    Status status;

    // The configured values, with no effect on them; earlier factors are dropped.
    void SetStats(const IStats& unitConfiguration);
    // The factor of a stat from its running modifier total: 1 + total, so +0.5 is half as much
    // again and no effect left is the plain stat.
    static float Percentage(float modifierTotal) { return 1 + modifierTotal; }

    bool IsTaunted() const override { return status.IsTaunted(); }
    bool IsFeared() const override { return status.IsFeared(); }
    bool IsStunned() const override { return status.IsStunned(); }
    bool IsInvulnerable() const override { return status.IsInvulnerable(); }
    bool HasSoulLink() const override { return status.HasSoulLink(); }
    bool HasBleed() const override { return status.HasBleed(); }
    bool HasBloodLust() const override { return status.HasBloodLust(); }
    float MaxHealth() const override { return stats.MaxHealth(); }
    float Damage() const override { return stats.Damage(); }
    float AttackSpeed() const override { return stats.AttackSpeed(); }
    float MovementSpeed() const override { return stats.MovementSpeed(); }
    float LifeSteal() const override { return stats.LifeSteal(); }
    float Parry() const override { return stats.Parry(); }
    float Dodge() const override { return stats.Dodge(); }
    float BlockChance() const override { return stats.BlockChance(); }
    float BlockPercentage() const override { return stats.BlockPercentage(); }
    float CritChance() const override { return stats.CritChance(); }
    float CritDamage() const override { return stats.CritDamage(); }
    float Defence() const override { return stats.Defence(); }
    battle::BleedEffect* Bleed() const override { return statusEffects.Bleed(); }
    battle::BloodLustEffect* BloodLust() const override { return statusEffects.BloodLust(); }
    battle::StatusEffect* SoulLink() const override { return statusEffects.SoulLink(); }
    void AddEffect(std::shared_ptr<battle::StatusEffect> effect) override {
        statusEffects.AddEffect(std::move(effect));
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnTick() override { statusEffects.Expiration(); }

  private:
    void StatusEffectChanged(battle::StatusEffect* effect);
};

}  // namespace dusk::combat_v2::units
