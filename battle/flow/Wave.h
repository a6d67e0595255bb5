#pragma once
// Wave and EnemySpawnDetail, waves of enemy models with amounts, and
// EnemySpawnDetailDefinition, the authored form stages are built from.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/flow/Enemy.h"

namespace dusk {

struct EnemySpawnDetail {
    int32_t amount = 0;
    std::optional<Enemy> enemy;  // that many enemies of this model
};

struct Wave {
    std::vector<EnemySpawnDetail> enemies;
};

struct EnemySpawnDetailDefinition {
    std::vector<int32_t> waves;  // 1-based wave numbers holding the detail; empty for all
    int32_t amountGrowth = 1;
    int32_t baseAmount = 1;
    int32_t baseLevel = 1;
    int32_t baseRank = 1;
    int32_t levelGrowth = 5;
    EnemyType type = EnemyType::Infantry;
    bool overrideCap = false;
};
DUSK_RECORD(EnemySpawnDetailDefinition, "Quillmoss.EnemySpawnDetailDefinition", (),
            (waves, amountGrowth, baseAmount, baseLevel, baseRank, levelGrowth, type, overrideCap))

}  // namespace dusk
