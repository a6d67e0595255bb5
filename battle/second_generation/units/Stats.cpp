/*
 * Fills the plain stats either from the battle settings or from another IStats.
 */
#include "battle/second_generation/units/Stats.h"

#include "core/config/BattleSettingsConfiguration.h"

namespace dusk::combat_v2::units {

Stats::Stats() {
    const BattleSettings& settings = BattleSettingsConfiguration::InUse();
    critChance = settings.BaseCritChance;
    critDamage = settings.BaseCritDamage;
}

// Takes the values as they read now: copying a ModifiedStats bakes its additions and factors in,
// and later changes to it do not follow.
Stats::Stats(const IStats& from)
    : maxHealth(from.MaxHealth()),
      damage(from.Damage()),
      attackSpeed(from.AttackSpeed()),
      movementSpeed(from.MovementSpeed()),
      lifesteal(from.LifeSteal()),
      parryChance(from.Parry()),
      dodgeChance(from.Dodge()),
      blockChance(from.BlockChance()),
      blockPercentage(from.BlockPercentage()),
      critChance(from.CritChance()),
      critDamage(from.CritDamage()),
      defence(from.Defence()) {}

}  // namespace dusk::combat_v2::units
