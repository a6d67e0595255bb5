#pragma once
// Queries on the 2D physics world. Results go into the caller's buffer (cleared first), ordered
// by collider creation id; ray hits by distance, then creation id. The querying shape is taken
// from its current transform and fields; the other colliders as the world last saw them (at
// the last physics step, or when they joined or were moved through their rigid body), their
// layer included: one moved onto a searched layer is found from the next step.
// Colliders that are disabled, on inactive objects, on bodies that are not simulated, or
// whose destruction has been asked for are never found. Touching counts as overlapping.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/PhysicsLayers.h"

namespace dusk::engine {

class Collider;

struct ContactFilter {
    uint32_t layerMask = PhysicsLayers::kAll;
    bool useTriggers = true;  // include trigger colliders
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;  // 0 for a collider the ray starts in
};

class Physics {
  public:
    // The searches return how many results they put in the buffer (its size afterwards).
    // Colliders overlapping `collider` that pass the filter; the collider itself is left out.
    static int OverlapCollider(const Collider& collider, const ContactFilter& filter,
                               std::vector<Collider*>& results);
    // Colliders overlapping a circle (triggers included).
    static int OverlapCircle(Vec2 center, float radius, uint32_t layerMask,
                             std::vector<Collider*>& results);
    // Every collider a ray meets within `distance` (triggers included).
    static int RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                          std::vector<RaycastHit>& hits);
    // Gap between two colliders from their current transforms and fields; negative by the
    // depth of overlap.
    static float Distance(const Collider& a, const Collider& b);

    // Counts, for tests and the debug overlay.
    static size_t colliderCount();
    static size_t bodyCount();
    // Trigger and solid pairs touching after the last step.
    static size_t contactCount();
};

}  // namespace dusk::engine
