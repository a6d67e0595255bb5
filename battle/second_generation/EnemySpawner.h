#pragma once
// The second generation's enemy spawner: creates enemy units from their models.
#include "battle/flow/Enemy.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine {
class Collider;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::combat_v2 {

class EnemyTemplatesAsset;

class EnemySpawner : public engine::Behaviour {
  public:
    const EnemyTemplatesAsset* _templateProvider = nullptr;
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Collider> spawnArea;

    // A type without a template is logged and counts as spawned and dead at once.
    void SpawnEnemy(const Enemy& enemy);
    void SpawnEnemy(const Enemy& enemy, engine::Vec2 position);
    engine::Vec2 RandomSpawnPosition() const;
};

}  // namespace dusk::combat_v2
