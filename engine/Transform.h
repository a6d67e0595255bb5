#pragma once
// Position, rotation (degrees about z: the game is 2D) and scale of a scene object, local to its
// parent. World values are composed through the parent chain on demand.
#include "engine/Math.h"

namespace dusk::engine {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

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
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;  // rotation only

    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

  private:
    SceneObject& owner_;
};

}  // namespace dusk::engine
