#pragma once
// The second generation's minion spawner: creates minion units from their models.
#include "battle/second_generation/MinionSpawnerBase.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "inventory/Minion.h"

namespace dusk::engine {
class Collider;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::combat_v2 {

class MinionTemplatesAsset;

class MinionSpawner : public MinionSpawnerBase {
  public:
    const MinionTemplatesAsset* _templateProvider = nullptr;
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Collider> spawnArea;

    bool SpawnMinion(const Minion& minion, engine::Vec2 position) override;
    bool SpawnMinion(const Minion& minion) override;
    bool DidozoHoarde(int amount) override;
    engine::Vec2 RandomSpawnPosition() const;
};

}  // namespace dusk::combat_v2
