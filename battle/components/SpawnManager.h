#pragma once
// The old minion spawn set-up, kept as data: the respawn and death points, the spawn area, the
// spawn entries by kind and their points, and the minions it spawned. Nothing runs on it.
#include <map>
#include <vector>

#include "core/types/GeneratorType.h"
#include "core/units/MinionSpawnDetails.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class BoxCollider;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::battle {

class SpawnManager : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> RespawnPoint;
    engine::Ref<engine::SceneObject> DeathPoint;
    engine::Ref<engine::BoxCollider> SpawnArea;
    std::vector<MinionSpawnDetails> SpawnDetails;
    engine::Ref<engine::SceneObject> SpawnParent;
    std::vector<engine::Ref<engine::Behaviour>> minions;  // the minion controllers it made
    std::map<GeneratorType, engine::Ref<engine::SceneObject>> prefabs;
    std::map<GeneratorType, engine::Ref<engine::SceneObject>> spawnPoints;
};

}  // namespace dusk::battle
