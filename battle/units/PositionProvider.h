#pragma once
// The battle scene's layout: the containers units, particles and background go under, the
// frontline area and the two spawn areas; and the piece that keeps units on the field.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/Record.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Collider;
class Rigidbody;
class SceneObject;
class TrailRenderer;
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

// Sends a unit that left the field back to a spawn point of its side, or destroys it. Each
// instance checks once every 29 frames, staggered by a shared counter of 30.
class OutOfMapComponent : public engine::Behaviour {
  public:
    bool destroy = false;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<PositionProvider> _positionProvider;
    engine::Ref<engine::Rigidbody> _rigidbody;
    SpawnType type = SpawnType::Enemy;

    // Advances the shared counter (cycle 30) and gives its value.
    static int Offset();
    int InstanceOffset() const { return _offset; }

    void OnStart() override;
    void OnTick() override;

  private:
    std::vector<engine::TrailRenderer*> Trails() const;
    int _offset = 0;
    bool _repositioned = false;
};

DUSK_COMPONENT(OutOfMapComponent, (), (destroy, _collider, _positionProvider, _rigidbody, type))

}  // namespace dusk::battle::misc
