#pragma once
// Stand-in for the battle loot until it is built: a lootable enemy's death drops a loot
// object of its rarity where it fell, which glides to a random spot of the loot area and
// holds the reward drawn for it. Opening the loot comes with the loot itself.
#include <cstdint>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine {
class Collider;
class SceneObject;
}  // namespace dusk::engine

namespace dusk {
class LootableEnemiesConfiguration;
}

namespace dusk::combat_v2 {
class BattleLootTemplatesAsset;
}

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

class LootSpawnController : public engine::Behaviour {
  public:
    engine::Ref<engine::Collider> spawnArea;  // where loot comes to rest
    engine::Ref<engine::SceneObject> container;
    const combat_v2::BattleLootTemplatesAsset* _templateProvider = nullptr;

    void LootableEnemyKilled(int32_t rarity, engine::Vec3 position) { SpawnLoot(rarity, position); }
    // The loot copy, or null when the catalogue has no template for the rarity (logged).
    BattleLootController* SpawnLoot(int32_t rarity, engine::Vec3 position);
    engine::Vec2 RandomSpawnEndPosition() const;
};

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

    void OnCreate() override {
        instance_ = this;
        instantiated = true;
    }

  private:
    static inline engine::Ref<LootableEnemiesManager> instance_;
};

}  // namespace dusk::battle
