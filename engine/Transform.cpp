#include "engine/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/SceneObject.h"

namespace dusk::engine {

namespace {

uint64_t g_compositions = 0;

// One level of the chain: scale, turn by (c, s) as Rotate does, then move.
Vec3 Apply(Vec3 local, const Vec3& scale, float c, float s, const Vec3& move) {
    Vec3 scaled = Vec3::Scale(local, scale);
    Vec2 v = scaled.xy();
    return {v.x * c - v.y * s + move.x, v.x * s + v.y * c + move.y, scaled.z + move.z};
}

}  // namespace

// `local` through t and each level above it; t and so every level above it are fresh.
Vec3 Transform::Chain(const Transform* t, Vec3 local) {
    while (t) {
        const World& w = t->world_;
        // Through a run of identity levels a finite point comes out as itself plus zero (which
        // only turns a minus zero into a plus one), just as Apply at each would give it; an
        // infinity or a NaN takes Apply, as its products with zero are NaNs.
        if (w.identity && std::isfinite(local.x) && std::isfinite(local.y)) {
            local = {local.x + 0.0f, local.y + 0.0f, local.z + 0.0f};
            t = w.beyond;
            continue;
        }
        local = Apply(local, t->localScale_, w.cos, w.sin, t->localPosition_);
        t = w.parent;
    }
    return local;
}

uint64_t Transform::compositions() { return g_compositions; }

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::MarkStale() {
    if (stale_) return;
    stale_ = true;
    const auto& children = owner_.children_;
    // The children lie apart on the heap: all of them are asked for before the first is read.
    if (children.size() > 1)
        for (const auto& child : children) __builtin_prefetch(&child->transform_.stale_);
    for (const auto& child : children) child->transform_.MarkStale();
}

const Transform::World& Transform::Compose() const {
    const Transform* p = parent();
    const World* up = p ? &p->Fresh() : nullptr;
    World& w = world_;
    if (turned_) {
        const float r = localRotation_ * kDegToRad;
        w.cos = std::cos(r);
        w.sin = std::sin(r);
        turned_ = false;
    }
    w.parent = p;
    w.version = ++g_compositions;
    w.position = Chain(p, localPosition_);
    w.rotation = up ? up->rotation + localRotation_ : localRotation_;
    w.lossyScale = up ? Vec3::Scale(up->lossyScale, localScale_) : localScale_;
    w.worldTurn = false;
    if (reshaped_) {
        const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
        w.identity = bits(localScale_.x) == bits(1.0f) && bits(localScale_.y) == bits(1.0f) &&
                     bits(localScale_.z) == bits(1.0f) && w.cos == 1.0f && w.sin == 0.0f &&
                     bits(localPosition_.x) == 0 && bits(localPosition_.y) == 0 &&
                     bits(localPosition_.z) == 0;
        reshaped_ = false;
    }
    w.beyond = up && up->identity ? up->beyond : p;
    stale_ = false;
    return w;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Fresh();  // every level up the chain is fresh now
    return Chain(this, local);
}

Vec3 Transform::TransformPoint(Vec3 local, Pose& pose) const {
    const World& w = Fresh();
    pose = {w.position, w.rotation, w.lossyScale};
    return Chain(this, local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const World& w = Fresh();
    Vec3 inParent = w.parent ? w.parent->InverseTransformPoint(world) : world;
    Vec3 d = inParent - localPosition_;
    // Rotate by minus the angle: the cosine stays, the sine changes sign.
    Vec2 r{d.x * w.cos - d.y * -w.sin, d.x * -w.sin + d.y * w.cos};
    auto inv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
    return {inv(r.x, localScale_.x), inv(r.y, localScale_.y), inv(d.z, localScale_.z)};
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

void Transform::SetPosition(Vec3 world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    SetLocalRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

Vec2 Transform::right() const { return WorldTurn({1, 0}); }
Vec2 Transform::up() const { return WorldTurn({0, 1}); }

}  // namespace dusk::engine
