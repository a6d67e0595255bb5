#include "core/config/BattleSettings.h"

namespace dusk {

std::string ValidationError(const BattleSettings& s) {
    if (!(s.SpeedRolloffDistance > 0)) return "SpeedRolloffDistance must be above 0";
    if (s.MaxEnergy <= 0) return "MaxEnergy must be above 0";
    if (s.EnemySpawnCap < 0) return "EnemySpawnCap is negative";
    if (s.DefaultEnemyCap < 0) return "DefaultEnemyCap is negative";
    if (s.BatSpawnCount < 0) return "BatSpawnCount is negative";
    if (s.AutoNextDelay < 0) return "AutoNextDelay is negative";
    if (s.EnergyPerHit < 0 || s.EnergyOnDamageTaken < 0) return "a negative energy gain";
    return {};
}

}  // namespace dusk
