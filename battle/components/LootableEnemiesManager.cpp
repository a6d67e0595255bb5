#include "battle/components/LootableEnemiesManager.h"

#include <vector>

#include "battle/components/LootSpawnController.h"
#include "core/config/LootableEnemiesConfiguration.h"
#include "core/config/LootableEnemiesReference.h"
#include "engine/Random.h"

namespace dusk::battle {

void LootableEnemiesManager::LootableEnemyKilled(int32_t rarity, engine::Vec3 position) {
    if (LootSpawnController* s = spawnController.get()) s->LootableEnemyKilled(rarity, position);
}

RewardConfig LootableEnemiesManager::RandomRewardFromRarity(int32_t rarity) const {
    if (!Configuration || !Configuration->remoteData.Rewards) return {};
    const LootableEnemiesRewards& rewards = *Configuration->remoteData.Rewards;
    const std::vector<RewardConfig>& list = rarity == 0 ? rewards.Blue : rewards.Gold;
    if (list.empty()) return {};
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace dusk::battle
