#pragma once
// A box collider: `size` in local units, scaled and rotated with its object.
#include "engine/physics/Collider.h"

namespace dusk::engine {

class BoxCollider : public Collider {
  public:
    Vec2 size{1, 1};

    physics_detail::WorldShape ComputeWorldShape() const override;

  protected:
    Vec2 extent() const override { return size; }
};

}  // namespace dusk::engine
