#include "battle/components/LootableEnemiesManager.h"

#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/units/PositionProvider.h"
#include "core/config/LootableEnemiesConfiguration.h"
#include "core/config/LootableEnemiesReference.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace dusk::battle {

void BattleLootController::Setup(const RewardConfig& value, engine::Vec3 restingPoint) {
    reward = value;
    endSpawnPosition = restingPoint;
    engine::Tweens::MoveTo(object(), restingPoint, kGlideSeconds);
}

engine::Vec2 LootSpawnController::RandomSpawnEndPosition() const {
    return misc::RandomPointIn(spawnArea.get());
}

BattleLootController* LootSpawnController::SpawnLoot(int32_t rarity, engine::Vec3 position) {
    const std::string prefab = combat_v2::TemplatePrefab(_templateProvider, rarity, "loot");
    if (prefab.empty()) return nullptr;
    engine::SceneObject& copy = engine::Prefabs::Instantiate(prefab, position, 0, container.get());
    LootableEnemiesManager* manager = LootableEnemiesManager::Instance();
    const RewardConfig reward = manager ? manager->RandomRewardFromRarity(rarity) : RewardConfig{};
    const engine::Vec2 end = RandomSpawnEndPosition();
    auto* loot = copy.GetComponent<BattleLootController>();
    if (loot) loot->Setup(reward, {end.x, end.y, 0});
    return loot;
}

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
