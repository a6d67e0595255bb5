/*
 * Turns a kill into a loot object: it finds the prefab for the rarity, draws a reward, places a
 * copy where the enemy fell and hands it the reward and a resting point. The checks come before
 * the copy is made, so a refused drop leaves nothing in the scene.
 */
#include "battle/components/LootSpawnController.h"

#include <string>

#include "battle/components/BattleLootController.h"
#include "battle/components/LootableEnemiesManager.h"
#include "battle/second_generation/BattleLootTemplatesAsset.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "core/units/PositionProvider.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace dusk::battle {

engine::Vec2 LootSpawnController::RandomSpawnEndPosition() const {
    return misc::RandomPointIn(spawnArea.get());
}

BattleLootController* LootSpawnController::SpawnLoot(int32_t rarity, engine::Vec3 position) {
    const std::string prefab = combat_v2::TemplatePrefab(_templateProvider, rarity, "loot");
    if (prefab.empty()) return nullptr;
    // A missing or empty reward list (a remote value without it) drops nothing rather than a
    // blank reward.
    LootableEnemiesManager* manager = LootableEnemiesManager::Instance();
    if (!manager || manager->Rewards(rarity).empty()) {
        engine::Log::Error("Loot: no rewards of rarity {} are configured; nothing drops", rarity);
        return nullptr;
    }
    // Safe to draw only after the check above, since an empty list would yield a default reward.
    const RewardConfig reward = manager->RandomRewardFromRarity(rarity);
    engine::SceneObject& copy = engine::Prefabs::Instantiate(prefab, position, 0, container.get());
    const engine::Vec2 end = RandomSpawnEndPosition();
    auto* loot = copy.GetComponent<BattleLootController>();
    // The copy starts at `position`; this random point in the spawn area is where it ends, with z
    // set to 0.
    if (loot) loot->Setup(reward, {end.x, end.y, 0});
    return loot;
}

}  // namespace dusk::battle
