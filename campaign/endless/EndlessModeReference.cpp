/*
 * Looks up spawn amounts by enemy type and checks wave settings, reporting the first broken rule
 * as text.
 */
#include "campaign/endless/EndlessModeReference.h"

#include <fmt/format.h>

namespace dusk {

int32_t EndlessModeReference::EnemySpawnAmount(EnemyType type) const {
    for (const EnemySpawn& s : EnemySpawns)
        if (s.Type == type) return s.Amount;
    return 0;
}

std::string ValidationError(const EndlessModeReference& s) {
    const int spawns = static_cast<int>(s.EnemySpawns.size());
    // An empty result means valid. A range of 1..3 with 2 spawns fails as "enemy counts 1..3 with
    // 2 spawns".
    if (s.EnemyCountMin < 1 || s.EnemyCountMin > s.EnemyCountMax || s.EnemyCountMax > spawns)
        return fmt::format("enemy counts {}..{} with {} spawns", s.EnemyCountMin, s.EnemyCountMax,
                           spawns);
    for (const EnemySpawn& e : s.EnemySpawns)
        if (e.Amount < 1) return fmt::format("a spawn of {} enemies", e.Amount);
    return {};
}

}  // namespace dusk
