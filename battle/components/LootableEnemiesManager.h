#pragma once
// The battle's loot: a lootable enemy's death drops a loot object of its rarity where it fell
// (LootSpawnController), which glides to a random spot of the loot area and holds the reward
// drawn for it from the configuration (BattleLootController); a tap on it grants the reward.
#include <cstdint>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk {
class LootableEnemiesConfiguration;
}

namespace dusk::battle {

class LootSpawnController;

class LootableEnemiesManager : public engine::Behaviour {
  public:
    bool instantiated = false;
    engine::Ref<LootSpawnController> spawnController;
    const LootableEnemiesConfiguration* Configuration = nullptr;

    static LootableEnemiesManager* Instance() { return instance_.get(); }

    void LootableEnemyKilled(int32_t rarity, engine::Vec3 position);
    // A uniform entry of the configuration's remote reward list of the rarity (blue for 0,
    // gold otherwise); none for an empty or missing list.
    RewardConfig RandomRewardFromRarity(int32_t rarity) const;
    // The configuration's remote reward list of the rarity; empty when it has none.
    const std::vector<RewardConfig>& Rewards(int32_t rarity) const;
    // Uniform in [0, count).
    static int RandomRewardIndex(const std::vector<RewardConfig>& list);
    // Grants a currency reward to its wallet; types no wallet holds grant nothing.
    static void GiveUserCurrency(const RewardConfig& reward);

    void OnCreate() override {
        instance_ = this;
        instantiated = true;
    }

  private:
    static inline engine::Ref<LootableEnemiesManager> instance_;
};

}  // namespace dusk::battle
