#pragma once
// The battle camera: follows the necromancer upwards with a smoothed, speed-limited motion,
// zooms in on and out of the followed unit, shakes, and returns to the start of the map.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk::engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace dusk::engine

namespace dusk {

class CameraManager : public engine::Behaviour {
  public:
    // The camera's object: the transform that is moved (taken at creation).
    engine::Ref<engine::SceneObject> _camTransform;
    engine::Ref<engine::Camera> MainCamera;
    // Its height is the lowest the camera follows down to.
    engine::Ref<engine::SceneObject> LimitCamera;
    float OffsetCamera = -1.5f;
    float ZoomTime = 0.5f;  // real seconds
    float maxSpeed = 20;
    float smoothTime = 1;
    engine::Ref<engine::SceneObject> focusedMinion;
    float focusDelay = 0;  // nothing reads it yet
    float initSize = 0;    // the orthographic size at creation
    engine::Vec3 _velocity{0, 1, 0};

    // The manager created last, or null.
    static CameraManager* Instance() { return instance->get(); }
    static engine::Transform* InstanceTransform();

    // Size 2 and centred on the followed unit over ZoomTime, on real time; nothing without one.
    static void ZoomIn();
    // Back to initSize over ZoomTime, on real time.
    static void ZoomOut();
    // Jitters the camera by up to `amount` per axis, dying down over `time` game seconds.
    static void Shake(engine::Vec3 amount, float time);
    // Forgets the followed unit and puts the camera at the start of the map.
    static void Restart();

    void ChangeCameraSize(float size);

    void OnCreate() override;
    void OnStart() override;
    void OnLateTick() override;

  private:
    static inline engine::ProcessValue<engine::Ref<CameraManager>> instance;
};

}  // namespace dusk
