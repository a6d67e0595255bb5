#include "abilities/components/ProjectileSpawnPositionComponent.h"

#include <stdexcept>

#include "engine/Transform.h"

namespace dusk::battle {

engine::Vec3 ProjectileSpawnPositionComponent::SpawnPosition() {
    if (spawnPositions.empty())
        throw std::logic_error("ProjectileSpawnPositionComponent has no spawn point");
    if (spawnPositions.size() == 1) {
        engine::SceneObject* only = spawnPositions.front().get();
        return only ? only->transform().position() : transform().position();
    }
    if (_randomPositionStack.empty()) _randomPositionStack = spawnPositions;
    engine::SceneObject* top = _randomPositionStack.back().get();
    _randomPositionStack.pop_back();
    // A point destroyed with its part of the unit falls back to the unit.
    return top ? top->transform().position() : transform().position();
}

}  // namespace dusk::battle
