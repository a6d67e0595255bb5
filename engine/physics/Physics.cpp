#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"

namespace dusk::engine {

using physics_detail::World;
using physics_detail::WorldShape;

namespace {

bool Findable(const Collider& c, uint32_t layerMask, bool useTriggers) {
    if (c.destroyRequested()) return false;
    if (!(layerMask & PhysicsLayers::MaskOf(c.object().layer))) return false;
    if (!useTriggers && c.isTrigger) return false;
    const Rigidbody* rb = c.attachedRigidbody();
    return !rb || rb->simulated;
}

void SortById(std::vector<Collider*>& out) {
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
}

int Overlapping(const WorldShape& shape, const Collider* self, uint32_t layerMask, bool useTriggers,
                std::vector<Collider*>& out) {
    out.clear();
    World::Get().SyncRecent();
    World::Get().ForEachNear(shape.bounds(), layerMask, [&](Collider* c) {
        // The shape lies in the collider itself; the object and body that Findable reads lie
        // elsewhere on the heap, so they are read only for the few that overlap.
        if (c == self || !physics_detail::Overlap(shape, c->shapeInWorld())) return;
        if (Findable(*c, layerMask, useTriggers)) out.push_back(c);
    });
    SortById(out);
    return static_cast<int>(out.size());
}

}  // namespace

int Physics::OverlapCollider(const Collider& collider, const ContactFilter& filter,
                             std::vector<Collider*>& results) {
    return Overlapping(collider.ComputeWorldShape(), &collider, filter.layerMask,
                       filter.useTriggers, results);
}

int Physics::OverlapCircle(Vec2 center, float radius, uint32_t layerMask,
                           std::vector<Collider*>& results) {
    WorldShape s;
    s.kind = WorldShape::Circle;
    s.center = center;
    s.radius = std::fabs(radius);
    return Overlapping(s, nullptr, layerMask, true, results);
}

int Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                        std::vector<RaycastHit>& hits) {
    hits.clear();
    Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance >= 0)) return 0;
    distance = std::min(distance, 1e7f);
    World::Get().SyncRecent();
    Vec2 end = origin + dir * distance;
    Bounds box{{std::min(origin.x, end.x), std::min(origin.y, end.y)},
               {std::max(origin.x, end.x), std::max(origin.y, end.y)}};
    World::Get().ForEachNear(box, layerMask, [&](Collider* c) {
        if (!Findable(*c, layerMask, true)) return;
        RaycastHit h;
        if (!physics_detail::RayCast(c->shapeInWorld(), origin, dir, distance, h.distance,
                                     h.normal))
            return;
        h.collider = c;
        h.point = origin + dir * h.distance;
        hits.push_back(h);
    });
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->id() < b.collider->id();
    });
    return static_cast<int>(hits.size());
}

float Physics::Distance(const Collider& a, const Collider& b) {
    return physics_detail::SignedDistance(a.ComputeWorldShape(), b.ComputeWorldShape());
}

size_t Physics::colliderCount() { return World::Get().colliderCount(); }
size_t Physics::bodyCount() { return World::Get().bodyCount(); }
size_t Physics::contactCount() { return World::Get().contactCount(); }

}  // namespace dusk::engine
