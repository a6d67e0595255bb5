#pragma once
// Turns a summon into minion units (bats come several at a time) and tells the game.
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
}

namespace dusk::battle {

class MinionSpawnController : public combat_v2::MinionSpawnerBase {
  public:
    const combat_v2::MinionTemplatesAsset* _templateProvider = nullptr;
    engine::Ref<engine::Collider> spawnArea;
    engine::Ref<engine::SceneObject> container;

    // True once the units exist; a type without a template is logged and spawns nothing.
    bool SpawnMinion(const Minion& minion, engine::Vec2 position) override;
    bool SpawnMinion(const Minion& minion) override;
    bool DidozoHoarde(int amount) override;
    engine::Vec2 RandomSpawnPosition() const;
};

}  // namespace dusk::battle
