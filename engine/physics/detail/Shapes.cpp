#include "engine/physics/detail/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace dusk::engine::physics_detail {

namespace {

Vec2 ToLocal(const WorldShape& box, Vec2 p) {
    Vec2 d = p - box.center;
    return {d.x * box.cos + d.y * box.sin, -d.x * box.sin + d.y * box.cos};
}

Vec2 AxisU(const WorldShape& b) { return {b.cos, b.sin}; }
Vec2 AxisV(const WorldShape& b) { return {-b.sin, b.cos}; }

// Signed distance from a point to a box: negative inside.
float BoxSdf(const WorldShape& box, Vec2 p) {
    Vec2 l = ToLocal(box, p);
    float qx = std::fabs(l.x) - box.half.x, qy = std::fabs(l.y) - box.half.y;
    float outside = Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Length();
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside;
}

std::array<Vec2, 4> Corners(const WorldShape& b) {
    Vec2 u = AxisU(b) * b.half.x, v = AxisV(b) * b.half.y;
    return {b.center + u + v, b.center - u + v, b.center - u - v, b.center + u - v};
}

float Project(const WorldShape& b, Vec2 axis) {
    return b.half.x * std::fabs(Vec2::Dot(axis, AxisU(b))) +
           b.half.y * std::fabs(Vec2::Dot(axis, AxisV(b)));
}

// Largest gap over the four separating axes; negative when the boxes overlap.
float BoxGap(const WorldShape& a, const WorldShape& b) {
    Vec2 d = b.center - a.center;
    float gap = -std::numeric_limits<float>::infinity();
    for (Vec2 axis : {AxisU(a), AxisV(a), AxisU(b), AxisV(b)})
        gap = std::max(gap, std::fabs(Vec2::Dot(d, axis)) - Project(a, axis) - Project(b, axis));
    return gap;
}

}  // namespace

Bounds WorldShape::bounds() const {
    Vec2 e = kind == Circle ? Vec2{radius, radius}
                            : Vec2{std::fabs(cos) * half.x + std::fabs(sin) * half.y,
                                   std::fabs(sin) * half.x + std::fabs(cos) * half.y};
    return {center - e, center + e};
}

bool WorldShape::Contains(Vec2 p) const {
    if (kind == Circle) return (p - center).SqrLength() <= radius * radius;
    Vec2 l = ToLocal(*this, p);
    return std::fabs(l.x) <= half.x && std::fabs(l.y) <= half.y;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    if (a.kind == WorldShape::Circle && b.kind == WorldShape::Circle) {
        float r = a.radius + b.radius;
        return (a.center - b.center).SqrLength() <= r * r;
    }
    if (a.kind == WorldShape::Box && b.kind == WorldShape::Box) return BoxGap(a, b) <= 0;
    const WorldShape& box = a.kind == WorldShape::Box ? a : b;
    const WorldShape& circle = a.kind == WorldShape::Box ? b : a;
    Vec2 l = ToLocal(box, circle.center);
    Vec2 nearest{Clamp(l.x, -box.half.x, box.half.x), Clamp(l.y, -box.half.y, box.half.y)};
    return (l - nearest).SqrLength() <= circle.radius * circle.radius;
}

float SignedDistance(const WorldShape& a, const WorldShape& b) {
    if (a.kind == WorldShape::Circle && b.kind == WorldShape::Circle)
        return Vec2::Distance(a.center, b.center) - a.radius - b.radius;
    if (a.kind == WorldShape::Box && b.kind == WorldShape::Box) {
        float gap = BoxGap(a, b);
        if (gap <= 0) return gap;
        // Apart: the nearest points include a corner of one box.
        float best = std::numeric_limits<float>::infinity();
        for (Vec2 c : Corners(a)) best = std::min(best, BoxSdf(b, c));
        for (Vec2 c : Corners(b)) best = std::min(best, BoxSdf(a, c));
        return best;
    }
    const WorldShape& box = a.kind == WorldShape::Box ? a : b;
    const WorldShape& circle = a.kind == WorldShape::Box ? b : a;
    return BoxSdf(box, circle.center) - circle.radius;
}

bool RayCast(const WorldShape& s, Vec2 origin, Vec2 dir, float maxDistance, float& distance,
             Vec2& normal) {
    if (s.Contains(origin)) {
        distance = 0;
        normal = -dir;
        return true;
    }
    if (s.kind == WorldShape::Circle) {
        Vec2 m = origin - s.center;
        float b = Vec2::Dot(m, dir);
        float c = m.SqrLength() - s.radius * s.radius;
        float disc = b * b - c;
        if (b > 0 || disc < 0) return false;
        float t = -b - std::sqrt(disc);
        if (t > maxDistance) return false;
        distance = std::max(t, 0.0f);
        normal = (origin + dir * distance - s.center).Normalized();
        return true;
    }
    // Slabs in the box's own frame.
    Vec2 o = ToLocal(s, origin);
    Vec2 d{dir.x * s.cos + dir.y * s.sin, -dir.x * s.sin + dir.y * s.cos};
    float tMin = 0, tMax = maxDistance;
    int axisHit = -1;
    float sign = 0;
    const float oc[2] = {o.x, o.y}, dc[2] = {d.x, d.y}, hc[2] = {s.half.x, s.half.y};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(dc[i]) < 1e-12f) {
            if (std::fabs(oc[i]) > hc[i]) return false;
            continue;
        }
        float t1 = (-hc[i] - oc[i]) / dc[i], t2 = (hc[i] - oc[i]) / dc[i];
        float enterSign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            enterSign = 1;
        }
        if (t1 > tMin) {
            tMin = t1;
            axisHit = i;
            sign = enterSign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (axisHit < 0) return false;
    distance = tMin;
    Vec2 local = axisHit == 0 ? Vec2{sign, 0} : Vec2{0, sign};
    normal = {local.x * s.cos - local.y * s.sin, local.x * s.sin + local.y * s.cos};
    return true;
}

}  // namespace dusk::engine::physics_detail
