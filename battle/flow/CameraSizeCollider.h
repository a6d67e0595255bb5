#pragma once
// A box collider fitted, when the battle starts, to a rectangle of the camera's view given in
// viewport points (0..1 on each axis).
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Bounds.h"

namespace dusk::engine {
class BoxCollider;
}

namespace dusk::battle {

class CameraSizeCollider : public engine::Behaviour {
  public:
    engine::Vec2 min{0, 0};
    engine::Vec2 max{1, 1};
    engine::Ref<engine::BoxCollider> _collider;  // its own when not set
    engine::Bounds _bounds{};                    // the fitted world rectangle

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace dusk::battle
