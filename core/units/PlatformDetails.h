#pragma once
// Retired: a platform of the old idle game's minion tracks: the areas its minions spawn in, its
// scenery, its track and the generator that owns it. No scene builds it any more.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class IGenerator;

class PlatformDetails : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::BoxCollider>> SpawnAreas;
    engine::Ref<engine::SceneObject> PlatformObjects;
    int32_t TrackID = 0;
    std::shared_ptr<IGenerator> Parent;
};

}  // namespace dusk
