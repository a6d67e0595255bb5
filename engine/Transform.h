#pragma once
// Position, rotation (degrees about z: the game is 2D) and scale of a scene object, local to its
// parent. World values are composed through the parent chain and kept until a local value up the
// chain changes: a query compares the chain's locals with those last composed (no trigonometry),
// and composes again only what moved, in the same order of operations as before (so results are
// the same to the last bit).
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

    Vec3 localPosition;
    float localRotation = 0;  // degrees, counter-clockwise about z
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // The product of the scales up the chain (rotation skew is ignored, as a 2D game needs).
    Vec3 lossyScale() const;

    Vec2 right() const;  // local x axis in world space
    Vec2 up() const;     // local y axis in world space

    Vec3 TransformPoint(Vec3 local) const;

    // World position, rotation and scale from one look up the chain.
    struct Pose {
        Vec3 position;
        float rotation = 0;
        Vec3 lossyScale;
    };
    Pose pose() const;
    // TransformPoint, with the pose it was composed with.
    Vec3 TransformPoint(Vec3 local, Pose& pose) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;  // rotation only

    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    // How many times world values were composed since the process started (for tests).
    static uint64_t compositions();

    // While one lives, its owner promises that no local value and no parent changes anywhere
    // (it runs only code of its own that writes none): each chain is then checked once, not on
    // every query. Nested ones join the outer one.
    class Unchanged {
      public:
        Unchanged();
        ~Unchanged();
        Unchanged(const Unchanged&) = delete;
        Unchanged& operator=(const Unchanged&) = delete;

      private:
        bool outer_;
    };

  private:
    // What the world values were composed from, and the values.
    struct World {
        const Transform* parent = nullptr;
        uint64_t parentVersion = 0;
        Vec3 localPosition, localScale;
        float localRotation = 0;
        uint64_t version = 0;    // unique per composition; 0 while never composed
        float cos = 1, sin = 0;  // of localRotation
        Vec3 position, lossyScale;
        float rotation = 0;
        bool worldTurn = false;  // worldCos/worldSin hold the world rotation's
        float worldCos = 1, worldSin = 0;
        uint64_t checkedIn = 0;  // the Unchanged scope it was last checked in
    };
    // The world values, composed again where the chain changed since the last query.
    const World& Fresh() const;
    Vec2 WorldTurn(Vec2 v) const;
    static Vec3 Chain(const Transform* t, Vec3 local);
    SceneObject& owner_;
    mutable World world_;
};

}  // namespace dusk::engine
