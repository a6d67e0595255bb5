#pragma once
// A unit's stats as its status effects change them: each one a base with an addition and a
// factor.
#include "battle/second_generation/units/Stat.h"
#include "battle/second_generation/units/UnitInterfaces.h"
#include "core/types/StatType.h"

namespace dusk::combat_v2::units {

class Stats;

class ModifiedStats : public IStats {
  public:
    Stat maxHealth, damage, attackSpeed, movementSpeed, lifeSteal, parryChance, dodgeChance,
        blockChance, blockPercentage, critChance, critDamage, defence;

    ModifiedStats() = default;  // every stat reads 0
    explicit ModifiedStats(const Stats& from);

    // Rewrites the addition and factor of the stat `type` changes; stats the model does not
    // carry (Health, Power, Mana ...) change nothing.
    void UpdateStat(StatType type, float flat, float percentage);

    float MaxHealth() const override { return maxHealth; }
    float Damage() const override { return damage; }
    float AttackSpeed() const override { return attackSpeed; }
    float MovementSpeed() const override { return movementSpeed; }
    float LifeSteal() const override { return lifeSteal; }
    float Parry() const override { return parryChance; }
    float Dodge() const override { return dodgeChance; }
    float BlockChance() const override { return blockChance; }
    float BlockPercentage() const override { return blockPercentage; }
    float CritChance() const override { return critChance; }
    float CritDamage() const override { return critDamage; }
    float Defence() const override { return defence; }

  private:
    Stat* Of(StatType type);
};

}  // namespace dusk::combat_v2::units
