#pragma once
// Kept for the prefabs that still call it: explosions no longer push bodies, so both forms do
// nothing.
#include "engine/Math.h"

namespace dusk::engine {
class Rigidbody;
}

namespace dusk {

class PhysicsBody2DExtension {
  public:
    PhysicsBody2DExtension() = delete;
    static void AddExplosionForce(engine::Rigidbody& /*body*/, float /*explosionForce*/,
                                  engine::Vec3 /*explosionPosition*/, float /*explosionRadius*/) {}
    static void AddExplosionForce(engine::Rigidbody& /*body*/, float /*explosionForce*/,
                                  engine::Vec3 /*explosionPosition*/, float /*explosionRadius*/,
                                  float /*upliftModifier*/) {}
};

}  // namespace dusk
