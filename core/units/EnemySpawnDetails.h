#pragma once
// Retired: a spawn entry of the old wave manager: the enemy kind, the object template to spawn,
// where it first appears and where it spawns later. It refers to scene objects, so it is
// described for data and never stored.
#include "core/types/EnemyType.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

struct EnemySpawnDetails {
    EnemyType Type{};
    engine::Ref<engine::SceneObject> Prefab;
    engine::Ref<engine::SceneObject> InitialSpawnPoint;
    engine::Ref<engine::SceneObject> SpawnPoint;
};
DUSK_COMPONENT(EnemySpawnDetails, (), (Type, Prefab, InitialSpawnPoint, SpawnPoint))

}  // namespace dusk
