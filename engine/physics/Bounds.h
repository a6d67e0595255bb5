#pragma once
// An axis-aligned box in world units. Touching boxes count as intersecting.
#include "engine/Math.h"

namespace dusk::engine {

struct Bounds {
    Vec2 min, max;

    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 extents() const { return (max - min) * 0.5f; }
    constexpr bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace dusk::engine
