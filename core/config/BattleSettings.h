#pragma once
// The battle tuning record (its remote-configurable asset is BattleSettingsConfiguration). The
// members carry the JSON keys (the record's property names); missing keys keep these defaults.
#include <cstdint>
#include <string>

#include "platform/Record.h"

namespace dusk {

struct BattleSettings {
    float SpeedRolloffDistance = 25.0f;  // squared distance where a minion's speed bottoms out
    float SpeedRolloffValue = 0.25f;     // a minion's speed factor at that distance
    float ManaCapacity = 50.0f;
    float ManaRegen = 3.0f;
    int32_t EnergyPerHit = 1;
    int32_t MaxEnergy = 10;
    int32_t EnemySpawnCap = 25;            // live enemies the spawner allows
    float StartingManaPercentage = 0.25f;  // carried; nothing reads it
    int32_t EnergyOnDamageTaken = 1;
    int32_t DefaultEnemyCap = 50;  // cap of one spawn detail when stages are built
    float EnemyNecromancerDistance = 3.0f;
    float BaseCritChance = 0.05f;
    float BaseCritDamage = 0.5f;
    int32_t BatSpawnCount = 3;
    int32_t AutoNextDelay = 5;

    bool operator==(const BattleSettings&) const = default;
};
DUSK_RECORD(BattleSettings, "Quillmoss.BattleSettings", (),
            (SpeedRolloffDistance, SpeedRolloffValue, ManaCapacity, ManaRegen, EnergyPerHit,
             MaxEnergy, EnemySpawnCap, StartingManaPercentage, EnergyOnDamageTaken, DefaultEnemyCap,
             EnemyNecromancerDistance, BaseCritChance, BaseCritDamage, BatSpawnCount,
             AutoNextDelay))

// Values that divide by zero or count below zero are refused when they arrive.
std::string ValidationError(const BattleSettings& s);

}  // namespace dusk
