#pragma once
// The battle scene's layout: the containers units, particles and background go under, the
// frontline area and the two spawn areas.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/Record.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Collider;
class SceneObject;
class Transform;
}  // namespace dusk::engine

namespace dusk::battle::misc {

enum class SpawnType : int32_t { Minion = 0, Enemy = 1 };
DUSK_ENUM(SpawnType, "Quillmoss.Battle.Misc.SpawnType", Minion, Enemy)

// A uniform point of an area's bounds; the origin without an area.
engine::Vec2 RandomPointIn(const engine::Collider* area);

// A copy of a prefab under the particles container (the top of the scene without one), at
// `at`'s position plus the prefab's own local position; its local scale multiplied by `at`'s
// world scale when `scaled`, else 1.
engine::SceneObject& SpawnEffect(const std::string& prefab, const engine::Transform& at,
                                 bool scaled);

class PositionProvider : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> backgroundContainer, particlesContainer, enemyContainer,
        minionContainer;
    engine::Ref<engine::Collider> frontline;
    engine::Ref<engine::Collider> enemySpawnArea, minionSpawnArea;

    static PositionProvider* Instance() { return instance_.get(); }
    engine::Collider* Frontline() const { return frontline.get(); }
    static engine::SceneObject* EnemyContainer();
    static engine::SceneObject* MinionContainer();
    static engine::SceneObject* BackgroundContainer();
    static engine::SceneObject* ParticlesContainer();

    // A uniform point of that side's spawn area; std::out_of_range naming "type" otherwise.
    engine::Vec2 SpawnPosition(SpawnType type) const;

    void OnCreate() override { instance_ = this; }

  private:
    static inline engine::Ref<PositionProvider> instance_;
};

}  // namespace dusk::battle::misc
