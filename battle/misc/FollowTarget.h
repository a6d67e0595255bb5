#pragma once
// Keeps the battle camera on the foremost minion, never showing less than a lower limit.
#include "core/units/TargetRef.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace dusk::engine {
class Camera;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::battle::misc {

// One frame's step of a damped move toward `target`: a critically damped approach from rest
// whose smoothing time is a twentieth of `time`, as a move re-aimed every frame takes.
engine::Vec3 DampedMoveStep(engine::Vec3 current, engine::Vec3 target, float time, float deltaTime);

class FollowTarget : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> limitCamera;  // the lowest height the camera may show
    engine::Ref<engine::Camera> _camera;
    float focusSpeed = 5;
    // Kept with the move's settings; a move re-aimed every frame follows no eased course.
    engine::Ease focusEaseType = engine::Ease::InExpo;
    float offsetCamera = 3.5f;  // how far above the followed point the camera sits

    ITargetable* Target() const { return _target.get(); }
    // The foremost minion the camera may follow, or none.
    ITargetable* PickTarget() const;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTick() override;

  private:
    TargetRef _target;
};

}  // namespace dusk::battle::misc
