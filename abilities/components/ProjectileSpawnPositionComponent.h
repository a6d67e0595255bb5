#pragma once
// The points a unit's projectiles leave from, handed out in turn.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class ProjectileSpawnPositionComponent : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> spawnPositions;  // at least one

    // The one point's position; with several, the last to the first, over and over. Throws
    // std::logic_error without any point.
    engine::Vec3 SpawnPosition();

  private:
    std::vector<engine::Ref<engine::SceneObject>> _randomPositionStack;
};

DUSK_COMPONENT(ProjectileSpawnPositionComponent, (), (spawnPositions))

}  // namespace dusk::battle
