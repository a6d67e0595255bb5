#pragma once
// Retired: a spawn entry of the old minion spawn manager: the minion kind, the object template
// to spawn and its spawn point. It refers to scene objects, so it is described for data and
// never stored.
#include "core/types/GeneratorType.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

struct MinionSpawnDetails {
    GeneratorType Type{};
    engine::Ref<engine::SceneObject> Prefab;
    engine::Ref<engine::SceneObject> SpawnPoint;
};
DUSK_COMPONENT(MinionSpawnDetails, (), (Type, Prefab, SpawnPoint))

}  // namespace dusk
