/*
 * Builds the modifiable copy of a unit's stats and applies changes to it by type. Of is the one
 * place that ties a StatType to a Stat, and UpdateStat writes through the pointer it returns.
 */
#include "battle/second_generation/units/ModifiedStats.h"

#include "battle/second_generation/units/Stats.h"

namespace dusk::combat_v2::units {

// Each value becomes a base with flat 0 and percentage 1, so a fresh copy reads the same as its
// source.
ModifiedStats::ModifiedStats(const Stats& from)
    : maxHealth(from.maxHealth),
      damage(from.damage),
      attackSpeed(from.attackSpeed),
      movementSpeed(from.movementSpeed),
      lifeSteal(from.lifesteal),
      parryChance(from.parryChance),
      dodgeChance(from.dodgeChance),
      blockChance(from.blockChance),
      blockPercentage(from.blockPercentage),
      critChance(from.critChance),
      critDamage(from.critDamage),
      defence(from.defence) {}

// maxHealth has no case here, so UpdateStat cannot change it.
Stat* ModifiedStats::Of(StatType type) {
    switch (type) {
        case StatType::Damage:
            return &damage;
        case StatType::AttackSpeed:
            return &attackSpeed;
        case StatType::MovementSpeed:
            return &movementSpeed;
        case StatType::Lifesteal:
            return &lifeSteal;
        case StatType::Parry:
            return &parryChance;
        case StatType::Dodge:
            return &dodgeChance;
        case StatType::BlockChance:
            return &blockChance;
        case StatType::CriticalChance:
            return &critChance;
        case StatType::CriticalDamage:
            return &critDamage;
        case StatType::DefenceReduction:
            return &defence;
        case StatType::BlockPercentage:
            return &blockPercentage;
        default:
            return nullptr;
    }
}

// Replaces the earlier change instead of adding to it: base 100 with 20 and 1.5 reads 180, and a
// later call with 0 and 1 reads 100 again.
void ModifiedStats::UpdateStat(StatType type, float flat, float percentage) {
    if (Stat* s = Of(type)) s->Update(flat, percentage);
}

}  // namespace dusk::combat_v2::units
