#include "engine/Transform.h"

#include <bit>
#include <cmath>

#include "engine/SceneObject.h"

namespace dusk::engine {

namespace {

uint64_t g_compositions = 0;
// The Unchanged scope open now (0: none), and the last one opened.
uint64_t g_scope = 0;
uint64_t g_scopes = 0;

// Bitwise, so a sign of zero or a NaN that changed also composes again.
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool Same(const Vec3& a, const Vec3& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

// One level of the chain: scale, turn by (c, s) as Rotate does, then move.
Vec3 Apply(Vec3 local, const Vec3& scale, float c, float s, const Vec3& move) {
    Vec3 scaled = Vec3::Scale(local, scale);
    Vec2 v = scaled.xy();
    return {v.x * c - v.y * s + move.x, v.x * s + v.y * c + move.y, scaled.z + move.z};
}

}  // namespace

// `local` through t and each level above it, with what their last composition kept.
Vec3 Transform::Chain(const Transform* t, Vec3 local) {
    for (; t; t = t->world_.parent) {
        const World& w = t->world_;
        local = Apply(local, w.localScale, w.cos, w.sin, w.localPosition);
    }
    return local;
}

uint64_t Transform::compositions() { return g_compositions; }

Transform::Unchanged::Unchanged() : outer_(g_scope == 0) {
    if (outer_) g_scope = ++g_scopes;
}

Transform::Unchanged::~Unchanged() {
    if (outer_) g_scope = 0;
}

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

const Transform::World& Transform::Fresh() const {
    World& w = world_;
    // Checked in this scope: so were the levels above it, and nothing changed since.
    if (g_scope != 0 && w.checkedIn == g_scope) return w;
    const Transform* p = parent();
    const World* up = p ? &p->Fresh() : nullptr;
    const uint64_t parentVersion = up ? up->version : 0;
    w.checkedIn = g_scope;
    if (w.version != 0 && w.parent == p && w.parentVersion == parentVersion &&
        Same(w.localPosition, localPosition) && Same(w.localScale, localScale) &&
        Same(w.localRotation, localRotation))
        return w;
    if (w.version == 0 || !Same(w.localRotation, localRotation)) {
        const float r = localRotation * kDegToRad;
        w.cos = std::cos(r);
        w.sin = std::sin(r);
    }
    w.parent = p;
    w.parentVersion = parentVersion;
    w.localPosition = localPosition;
    w.localScale = localScale;
    w.localRotation = localRotation;
    w.version = ++g_compositions;
    w.position = Chain(p, localPosition);
    w.rotation = up ? up->rotation + localRotation : localRotation;
    w.lossyScale = up ? Vec3::Scale(up->lossyScale, localScale) : localScale;
    w.worldTurn = false;
    return w;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Fresh();  // every level up the chain is fresh now
    return Chain(this, local);
}

Transform::Pose Transform::pose() const {
    const World& w = Fresh();
    return {w.position, w.rotation, w.lossyScale};
}

Vec3 Transform::TransformPoint(Vec3 local, Pose& pose) const {
    const World& w = Fresh();
    pose = {w.position, w.rotation, w.lossyScale};
    return Chain(this, local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const World& w = Fresh();
    Vec3 inParent = w.parent ? w.parent->InverseTransformPoint(world) : world;
    Vec3 d = inParent - w.localPosition;
    // Rotate by minus the angle: the cosine stays, the sine changes sign.
    Vec2 r{d.x * w.cos - d.y * -w.sin, d.x * -w.sin + d.y * w.cos};
    auto inv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {inv(r.x, w.localScale.x), inv(r.y, w.localScale.y), inv(d.z, w.localScale.z)};
}

Vec2 Transform::WorldTurn(Vec2 v) const {
    Fresh();
    World& w = world_;
    if (!w.worldTurn) {
        const float r = w.rotation * kDegToRad;
        w.worldCos = std::cos(r);
        w.worldSin = std::sin(r);
        w.worldTurn = true;
    }
    return {v.x * w.worldCos - v.y * w.worldSin, v.x * w.worldSin + v.y * w.worldCos};
}

Vec3 Transform::TransformDirection(Vec3 local) const {
    Vec2 r = WorldTurn(local.xy());
    return {r.x, r.y, local.z};
}

Vec3 Transform::position() const { return Fresh().position; }

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotation() const { return Fresh().rotation; }

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec3 Transform::lossyScale() const { return Fresh().lossyScale; }

Vec2 Transform::right() const { return WorldTurn({1, 0}); }
Vec2 Transform::up() const { return WorldTurn({0, 1}); }

}  // namespace dusk::engine
