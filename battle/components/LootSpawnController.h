#pragma once
// Drops a loot object of a rarity where a lootable enemy fell.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine {
class Collider;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::combat_v2 {
class BattleLootTemplatesAsset;
}

namespace dusk::battle {

class BattleLootController;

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

}  // namespace dusk::battle
