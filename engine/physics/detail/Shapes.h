#pragma once
// World-space collider shapes and the exact tests the queries run on them.
#include <cstdint>

#include "engine/Math.h"
#include "engine/physics/Bounds.h"

namespace dusk::engine::physics_detail {

struct WorldShape {
    enum Kind : uint8_t { Circle, Box } kind = Circle;
    Vec2 center;
    float radius = 0;        // circle
    Vec2 half;               // box half extents
    float cos = 1, sin = 0;  // box rotation

    Bounds bounds() const;
    bool Contains(Vec2 p) const;
};

// Shapes that touch overlap.
bool Overlap(const WorldShape& a, const WorldShape& b);
// Separation of the two shapes; negative by the penetration depth when they overlap.
float SignedDistance(const WorldShape& a, const WorldShape& b);
// Distance along the unit direction `dir` at which a ray from `origin` meets the shape, within
// `maxDistance`; a ray that starts inside meets it at 0 with the normal facing back along it.
bool RayCast(const WorldShape& s, Vec2 origin, Vec2 dir, float maxDistance, float& distance,
             Vec2& normal);

}  // namespace dusk::engine::physics_detail
