#pragma once
// The stats units, equipment and talents can carry; stored as these numbers under the plain
// class name "StatType".
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class StatType : int32_t {
    Power = 0,
    Health = 1,
    Damage = 2,
    Mana = 3,
    ManaRegen = 4,
    Capacity = 5,
    AttackSpeed = 6,
    MovementSpeed = 7,
    Lifesteal = 8,
    Parry = 9,
    Dodge = 10,
    BlockChance = 11,
    Evade = 12,
    CriticalChance = 13,
    CriticalDamage = 14,
    DamageReduction = 15,
    HealthPercent = 16,
    DamagePercent = 17,
    DefenceReduction = 18,
    BlockPercentage = 19,
};
DUSK_ENUM(StatType, "StatType", Power, Health, Damage, Mana, ManaRegen, Capacity, AttackSpeed,
          MovementSpeed, Lifesteal, Parry, Dodge, BlockChance, Evade, CriticalChance,
          CriticalDamage, DamageReduction, HealthPercent, DamagePercent, DefenceReduction,
          BlockPercentage)

}  // namespace dusk
