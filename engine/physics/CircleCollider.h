#pragma once
// A circle collider. Its world radius is radius x the larger of the object's world x and y
// scales.
#include "engine/physics/Collider.h"

namespace dusk::engine {

class CircleCollider : public Collider {
  public:
    float radius = 0.5f;

    float worldRadius() const;
    physics_detail::WorldShape ComputeWorldShape() const override;

  protected:
    Vec2 extent() const override { return {radius, 0}; }
};

}  // namespace dusk::engine
