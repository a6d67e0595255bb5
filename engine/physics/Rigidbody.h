#pragma once
// A 2D rigid body without gravity. The physics step moves its object by `velocity`, which
// persists between steps (drag slows it), and keeps solid colliders apart. Colliders on its
// object and on descendants without a body of their own ride on it. With `simulated` off the
// body and its colliders leave the world (no contacts, not found by queries).
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

class b2Body;

namespace dusk::engine {

class Collider;

namespace physics_detail {
class World;
}

class Rigidbody : public Behaviour {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;  // above 0
    float drag = 0;  // linear damping per second
    bool simulated = true;
    Vec2 velocity;  // world units per second

    uint64_t id() const { return id_; }
    // The object's world position (x, y).
    Vec2 position() const;
    // Moves the object there at once; queries see the new place straight away.
    void SetPosition(Vec2 worldPosition);
    // A force applied over the next physics step (velocity gains force / mass x step).
    void AddForce(Vec2 force) { force_ += force; }
    // Colliders riding on it, by creation id.
    const std::vector<Collider*>& colliders() const { return colliders_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class physics_detail::World;

    uint64_t id_;
    bool registered_ = false;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;
    Vec2 force_;
    Vec2 writtenPosition_;  // where the last step left the object
    float writtenRotation_ = 0;
    float builtMass_ = 0;
};

}  // namespace dusk::engine
