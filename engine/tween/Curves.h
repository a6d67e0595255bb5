#pragma once
// Curves and motion helpers: keyframed animation curves, Catmull-Rom paths, critically damped
// smoothing with a speed limit, and move-toward steps.
#include <vector>

#include "engine/Math.h"

namespace dusk::engine {

struct Keyframe {
    float time = 0, value = 0;
    float inTangent = 0, outTangent = 0;
};

// Cubic Hermite segments between keyframes; before the first key and after the last the
// curve holds the end values.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    float Evaluate(float time) const;
    void AddKey(Keyframe k);
    const std::vector<Keyframe>& keys() const { return keys_; }

  private:
    std::vector<Keyframe> keys_;  // sorted by time
};

// The point at t in [0, 1] between p1 and p2 of a Catmull-Rom spline through p0..p3.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
// A point along a path through every point, t in [0, 1] over the whole path (segments share
// t equally); the ends are repeated to close the spline.
Vec3 PointOnPath(const std::vector<Vec3>& points, float t);

// Critically damped approach to `target`: reaches it in about `smoothTime` seconds, never
// faster than `maxSpeed`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);

// Moves at most maxDelta toward target, never past it.
float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);

}  // namespace dusk::engine
