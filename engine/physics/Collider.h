#pragma once
// Base of the 2D colliders. A collider takes part in physics while it is enabled on an active
// object. It rides on the nearest rigid body on its object or an ancestor; without one it is a
// fixed shape that follows its transform at each physics step.
//
// Fields are plain so data can set them; changes reach the simulation at the next physics step,
// while queries made with this collider always use its current values.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/detail/Shapes.h"

class b2Body;
class b2Fixture;

namespace dusk::engine {

class Component;
class ContactListener;
class Rigidbody;

namespace physics_detail {
class World;
}

class Collider : public Behaviour {
  public:
    ~Collider() override;

    Vec2 offset;  // local offset of the shape from the object's origin, scaled with the object
    bool isTrigger = false;

    // Creation order, which every query result follows.
    uint64_t id() const { return id_; }
    // The world box around the shape, from the current transform and fields.
    Bounds bounds() const;
    Vec2 worldCenter() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // The rigid body it rides on while registered; null for a fixed collider.
    Rigidbody* attachedRigidbody() const { return rb_; }
    // True while it is part of the physics world.
    bool registered() const { return registered_; }

    void OnEnable() override;
    void OnDisable() override;

    // The shape in world space from the current transform and fields.
    virtual physics_detail::WorldShape ComputeWorldShape() const = 0;
    // The shape as the world last saw it (what queries by others test against).
    const physics_detail::WorldShape& shapeInWorld() const { return world_; }

  protected:
    Collider();
    // The shape's own size fields (a box's size, a circle's radius in x).
    virtual Vec2 extent() const = 0;

  private:
    friend class physics_detail::World;
    friend class Rigidbody;

    struct Listeners {
        // The object's componentsVersion() when last found fresh.
        uint64_t listsVersion = UINT64_MAX;
        size_t componentCount = SIZE_MAX;
        const Component* last = nullptr;
        std::vector<std::pair<Ref<Component>, ContactListener*>> items;
    };

    uint64_t id_;
    bool registered_ = false;
    // Every listener in `listeners_` has stopped hearing stays; they never start again, so
    // this holds until the list is rebuilt.
    bool deafToStays_ = false;
    b2Body* body_ = nullptr;  // the rigid body's, or its own fixed one (none when inert)
    b2Fixture* fixture_ = nullptr;
    int proxy_ = -1;  // entry in the search tree of its layer
    int proxyLayer_ = -1;
    Vec2 placedAt_;        // centre when last placed in that tree
    int staleIndex_ = -1;  // place in the list of colliders that moved since, if there
    int staleLayer_ = -1;
    Rigidbody* rb_ = nullptr;
    // What the fixture was last built from, in the body's frame.
    physics_detail::WorldShape local_;
    bool builtTrigger_ = false;
    int builtLayer_ = 0;
    const SceneObject* builtParent_ = nullptr;
    // The shape as the world last saw it; queries test other colliders against this.
    physics_detail::WorldShape world_;
    Listeners listeners_;
    int triggerPairs_ = 0;  // trigger pairs of the world's that hold its fixture
    // What the last step found the built shape right for: the transform's world version (0:
    // look in full next time), the fields and the body's place. While all stay, so does the
    // world shape.
    struct Seen {
        uint64_t worldVersion = 0;
        Vec2 offset, extent;
        float body[4] = {};  // position x, y, cosine, sine
    };
    Seen seen_;
};

}  // namespace dusk::engine
