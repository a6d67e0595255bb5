#pragma once
// A box collider: `size` in local units, scaled and rotated with its object.
#include "engine/physics/Collider.h"

namespace dusk::engine {

class BoxCollider : public Collider {
  public:
    Vec2 size{1, 1};

    physics_detail::WorldShape ComputeWorldShape() const override;
};

}  // namespace dusk::engine
