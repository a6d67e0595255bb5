#pragma once
// A dropped loot object: holds the reward drawn for it and glides to its resting point.
#include <cstdint>

#include "core/rewards/RewardConfig.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace dusk::battle {

class BattleLootController : public engine::Behaviour {
  public:
    static constexpr float kGlideSeconds = 1;

    RewardConfig reward;
    engine::Vec3 endSpawnPosition{};
    int32_t rarity = 0;  // 0 blue, 1 gold; set on each rarity's template

    // Keeps the reward and glides to the resting point.
    void Setup(const RewardConfig& value, engine::Vec3 restingPoint);
};

}  // namespace dusk::battle
