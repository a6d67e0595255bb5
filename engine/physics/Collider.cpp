#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/detail/World.h"

namespace dusk::engine {

namespace physics_detail {
namespace {
uint64_t g_nextCollider = 1;
uint64_t g_nextBody = 1;
}  // namespace
uint64_t NextColliderId() { return g_nextCollider++; }
uint64_t NextBodyId() { return g_nextBody++; }
void ResetIds() {
    g_nextCollider = 1;
    g_nextBody = 1;
}
}  // namespace physics_detail

using physics_detail::WorldShape;

Collider::Collider() : id_(physics_detail::NextColliderId()) {}

Collider::~Collider() {
    // Normally gone at OnDisable; this covers objects that die without their hooks.
    if (registered_) physics_detail::World::Get().Forget(*this);
}

void Collider::OnEnable() {
    Behaviour::OnEnable();
    physics_detail::World::Get().Register(*this);
}

void Collider::OnDisable() {
    Behaviour::OnDisable();
    physics_detail::World::Get().Unregister(*this);
}

Bounds Collider::bounds() const { return ComputeWorldShape().bounds(); }
Vec2 Collider::worldCenter() const { return ComputeWorldShape().center; }
bool Collider::OverlapPoint(Vec2 p) const { return ComputeWorldShape().Contains(p); }

float CircleCollider::worldRadius() const {
    Vec3 s = transform().lossyScale();
    return std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

WorldShape CircleCollider::ComputeWorldShape() const {
    Transform::Pose pose;
    WorldShape w;
    w.kind = WorldShape::Circle;
    w.center = transform().TransformPoint(Vec3(offset), pose).xy();
    const Vec3 s = pose.lossyScale;
    w.radius = std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
    return w;
}

WorldShape BoxCollider::ComputeWorldShape() const {
    Transform::Pose pose;
    const Vec2 center = transform().TransformPoint(Vec3(offset), pose).xy();
    const Vec3 s = pose.lossyScale;
    float angle = pose.rotation * kDegToRad;
    WorldShape w;
    w.kind = WorldShape::Box;
    w.center = center;
    w.half = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
    w.cos = std::cos(angle);
    w.sin = std::sin(angle);
    return w;
}

}  // namespace dusk::engine
