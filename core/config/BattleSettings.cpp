#include "core/config/BattleSettings.h"

#include "core/config/RangeCheck.h"

namespace dusk {

// Each value within what a battle can run with: no divisor of zero, no count below zero, and
// no count or time so large that a battle hangs or never ends.
std::string ValidationError(const BattleSettings& s) {
    return RangeCheck()
        .Require(s.SpeedRolloffDistance > 0, "SpeedRolloffDistance must be above 0")
        .Field("SpeedRolloffDistance", s.SpeedRolloffDistance, 0, 1e4)
        .Field("SpeedRolloffValue", s.SpeedRolloffValue, 0, 1)
        .Require(s.ManaCapacity > 0, "ManaCapacity must be above 0")
        .Field("ManaCapacity", s.ManaCapacity, 0, 1e6)
        .Field("ManaRegen", s.ManaRegen, 0, 1e6)
        .Field("EnergyPerHit", s.EnergyPerHit, 0, 1000)
        .Field("MaxEnergy", s.MaxEnergy, 1, 1e4)
        .Field("EnemySpawnCap", s.EnemySpawnCap, 0, 1000)
        .Field("StartingManaPercentage", s.StartingManaPercentage, 0, 1)
        .Field("EnergyOnDamageTaken", s.EnergyOnDamageTaken, 0, 1000)
        .Field("DefaultEnemyCap", s.DefaultEnemyCap, 0, 1000)
        .Field("EnemyNecromancerDistance", s.EnemyNecromancerDistance, 0, 1e4)
        .Field("BaseCritChance", s.BaseCritChance, 0, 1)
        .Field("BaseCritDamage", s.BaseCritDamage, 0, 100)
        .Field("BatSpawnCount", s.BatSpawnCount, 0, 100)
        .Field("AutoNextDelay", s.AutoNextDelay, 0, 3600)
        .Error();
}

}  // namespace dusk
