/*
 * Holds a unit's stats in public fields and gives them out through IStats, so a reader need not
 * know whether they are plain or modified. The fields can be written directly, and the getters
 * return them unchanged, with no clamping or factor applied. ModifiedStats takes its bases from
 * this class, and the constructor from IStats goes the other way, back to plain numbers.
 */
#pragma once
// A unit's configured stats as plain numbers.
#include "battle/second_generation/units/UnitInterfaces.h"

namespace dusk::combat_v2::units {

class Stats : public IStats {
  public:
    float maxHealth = 0;
    float damage = 0;
    // Starts at 1, not 0, as defence does; a ModifiedStats built from it takes that 1 as its base.
    float attackSpeed = 1;
    float movementSpeed = 0;
    float lifesteal = 0;
    float parryChance = 0;
    float dodgeChance = 0;
    float blockChance = 0;
    float blockPercentage = 0;
    // The 0 here and in critDamage does not survive construction: both constructors replace it.
    float critChance = 0;
    float critDamage = 0;
    float defence = 1;

    // Critical chance and damage from the battle settings in use; the rest neutral.
    Stats();
    explicit Stats(const IStats& from);

    float MaxHealth() const override { return maxHealth; }
    float Damage() const override { return damage; }
    float AttackSpeed() const override { return attackSpeed; }
    float MovementSpeed() const override { return movementSpeed; }
    float LifeSteal() const override { return lifesteal; }
    float Parry() const override { return parryChance; }
    float Dodge() const override { return dodgeChance; }
    float BlockChance() const override { return blockChance; }
    float BlockPercentage() const override { return blockPercentage; }
    float CritChance() const override { return critChance; }
    float CritDamage() const override { return critDamage; }
    float Defence() const override { return defence; }
};

}  // namespace dusk::combat_v2::units
