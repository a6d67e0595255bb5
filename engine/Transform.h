#pragma once
// Position, rotation (degrees about z: the game is 2D) and scale of a scene object, local to its
// parent. World values are composed through the parent chain and kept: a write that changes a
// local value, or a new parent, marks the transform and everything below it stale, and a query
// composes again only what is stale, in the same order of operations as always (so results are
// the same to the last bit). A query of a fresh transform is one look.
#include <bit>
#include <cstdint>

#include "engine/Math.h"

namespace dusk::engine {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    // A copy composes again on its first query (its owner, and maybe its parent, differ).
    Transform(const Transform& other) = delete;
    Transform& operator=(const Transform& other) = delete;

    SceneObject& object() const { return owner_; }
    Transform* parent() const;

    const Vec3& localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }  // degrees, counter-clockwise about z
    const Vec3& localScale() const { return localScale_; }
    // A write of the value already there, bit for bit, changes nothing.
    void SetLocalPosition(Vec3 local) {
        if (Same(local, localPosition_)) return;
        localPosition_ = local;
        reshaped_ = true;
        MarkStale();
    }
    void SetLocalRotation(float degrees) {
        if (Same(degrees, localRotation_)) return;
        localRotation_ = degrees;
        turned_ = true;
        reshaped_ = true;
        MarkStale();
    }
    void SetLocalScale(Vec3 local) {
        if (Same(local, localScale_)) return;
        localScale_ = local;
        reshaped_ = true;
        MarkStale();
    }

    Vec3 position() const { return Fresh().position; }
    void SetPosition(Vec3 world);
    float rotation() const { return Fresh().rotation; }
    void SetRotation(float worldDegrees);
    // The product of the scales up the chain (rotation skew is ignored, as a 2D game needs).
    Vec3 lossyScale() const { return Fresh().lossyScale; }

    Vec2 right() const;  // local x axis in world space
    Vec2 up() const;     // local y axis in world space

    Vec3 TransformPoint(Vec3 local) const;

    // World position, rotation and scale from one look up the chain.
    struct Pose {
        Vec3 position;
        float rotation = 0;
        Vec3 lossyScale;
    };
    Pose pose() const {
        const World& w = Fresh();
        return {w.position, w.rotation, w.lossyScale};
    }
    // TransformPoint, with the pose it was composed with.
    Vec3 TransformPoint(Vec3 local, Pose& pose) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;  // rotation only

    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    // Changes whenever the world values are composed again, which only a change up the chain
    // (a local value, a parent) brings about: the same version means the same world values,
    // and the same TransformPoint results.
    uint64_t worldVersion() const { return Fresh().version; }

    // How many times world values were composed since the process started (for tests).
    static uint64_t compositions();

  private:
    friend class SceneObject;

    // The world values and what Chain needs of this level; right while the transform is fresh.
    struct World {
        const Transform* parent = nullptr;
        uint64_t version = 0;    // unique per composition
        float cos = 1, sin = 0;  // of localRotation_
        Vec3 position, lossyScale;
        float rotation = 0;
        bool worldTurn = false;  // worldCos/worldSin hold the world rotation's
        // Scale 1, no turn, at its parent's origin (plus zeros): most grouping levels are.
        bool identity = false;
        float worldCos = 1, worldSin = 0;
        const Transform* beyond = nullptr;  // the nearest level above that is not identity
    };

    // Bitwise, so a sign of zero or a NaN that changed is a change too.
    static bool Same(float a, float b) {
        return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
    }
    static bool Same(const Vec3& a, const Vec3& b) {
        return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
    }

    // This transform and all below it compose again when next asked. A stale transform's
    // descendants are all stale (so a fresh one's ancestors are all fresh), which lets the
    // walk stop at the first stale one.
    void MarkStale();
    const World& Fresh() const { return stale_ ? Compose() : world_; }
    const World& Compose() const;
    Vec2 WorldTurn(Vec2 v) const;
    static Vec3 Chain(const Transform* t, Vec3 local);

    SceneObject& owner_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    mutable bool stale_ = true;
    mutable bool turned_ = true;    // world_.cos/sin are not yet of localRotation_
    mutable bool reshaped_ = true;  // world_.identity is not yet of the local values
    mutable World world_;
};

}  // namespace dusk::engine
