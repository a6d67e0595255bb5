#pragma once
// The engine's tweens. Every tween has an id of its own that is never reused; a tween bound to
// an object ends silently with it. Cancelling (by id, by object, or everything at a scene
// change) never calls completion callbacks. Tweens run in the frame's tween phase on scaled
// game time, or on unscaled time when asked, so they also play at time scale 0.
//
//   Tweens::ScaleTo(obj, {1.1f, 1.1f, 1.1f}, 0.1f).SetEase(Ease::OutBack).SetUnscaled()
//       .OnComplete([this] { ScaleDown(); });
#include <cstdint>
#include <functional>

#include "engine/Math.h"
#include "engine/tween/Ease.h"

namespace dusk::engine {

class Component;
class SceneObject;

using TweenId = int32_t;

enum class LoopType : uint8_t { None, Restart, PingPong };

// Options of a started tween; set them right after starting it.
class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}
    TweenId id() const { return id_; }
    operator TweenId() const { return id_; }  // NOLINT: ids are what callers keep
    bool IsLive() const;

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetUnscaled(bool unscaled = true);
    // The time given at the start is a speed (units per second) instead of a duration.
    TweenHandle& SetSpeedBased();
    // count < 0 loops for ever; each loop is one more run after the first.
    TweenHandle& SetLoops(LoopType type, int count = -1);
    // Called after every step with the progress in [0, 1] (before easing).
    TweenHandle& OnUpdate(std::function<void(float)> fn);
    TweenHandle& OnComplete(std::function<void()> fn);

  private:
    TweenId id_ = 0;
};

class Tweens {
  public:
    // Values, bound to `owner` when given (they end with it).
    static TweenHandle Value(SceneObject* owner, float from, float to, float time,
                             std::function<void(float)> onValue);
    static TweenHandle Value(SceneObject* owner, Vec2 from, Vec2 to, float time,
                             std::function<void(Vec2)> onValue);
    static TweenHandle Value(SceneObject* owner, Color from, Color to, float time,
                             std::function<void(Color)> onValue);
    // The local scale to an absolute target.
    static TweenHandle ScaleTo(SceneObject& object, Vec3 to, float time);
    static TweenHandle MoveTo(SceneObject& object, Vec3 worldTo, float time);
    static TweenHandle MoveLocalTo(SceneObject& object, Vec3 localTo, float time);
    static TweenHandle RotateTo(SceneObject& object, float localDegrees, float time);
    static TweenHandle RotateBy(SceneObject& object, float degrees, float time);
    // A float member of a component (`field` lives in `holder`), from its value when the tween
    // begins; ends silently with the component or its object.
    static TweenHandle FieldTo(Component& holder, float& field, float to, float time);
    static TweenHandle DelayedCall(SceneObject* owner, float delay, std::function<void()> fn);
    // Random jitter that dies down; the object returns to where it was. A float strength
    // shakes the scale uniformly and the position in x and y; a vector gives each axis its own.
    // The position shake is an offset on top of wherever other code moves the object meanwhile
    // (a camera that follows an object keeps following while it shakes).
    static TweenHandle ShakeScale(SceneObject& object, float strength, float time);
    static TweenHandle ShakeScale(SceneObject& object, Vec3 strength, float time);
    static TweenHandle ShakePosition(SceneObject& object, float strength, float time);
    static TweenHandle ShakePosition(SceneObject& object, Vec3 strength, float time);
    // A springy overshoot of the scale by `punch` that settles back.
    static TweenHandle PunchScale(SceneObject& object, Vec3 punch, float time, int vibrato = 6);

    static bool IsLive(TweenId id);
    // False when the id names no live tween.
    static bool Cancel(TweenId id);
    // Cancels every tween bound to the object (its components' field tweens too); the count.
    static int CancelAll(const SceneObject& object);
    static bool IsTweening(const SceneObject& object);
    static void CancelEverything();
    static size_t liveCount();
    static size_t storedCount();  // live plus not yet pruned

    // Advances every tween by a frame (the tween phase calls it).
    static void Step();
};

}  // namespace dusk::engine
