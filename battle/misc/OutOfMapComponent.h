#pragma once
// Sends a unit that left the field back to a spawn point of its side, or destroys it. Each
// instance checks once every 29 frames, staggered by a shared counter of 30.
#include <vector>

#include "core/units/PositionProvider.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Collider;
class Rigidbody;
class TrailRenderer;
}  // namespace dusk::engine

namespace dusk::battle::misc {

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
