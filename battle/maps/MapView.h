#pragma once
// One piece of the scrolling battlefield: its ground sprite and content. Pieces are laid end
// to end upwards by the map controllers and remove themselves once they have scrolled below
// the camera's view.
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "engine/physics/Bounds.h"

namespace dusk::engine {
class Camera;
class SceneObject;
class SpriteRenderer;
}  // namespace dusk::engine

namespace dusk::battle {

class MapView : public engine::Behaviour {
  public:
    engine::Ref<engine::SpriteRenderer> grassRenderer;
    engine::Bounds grassBounds;  // the ground's world bounds when the piece was built
    engine::Ref<engine::SceneObject> Container;

    // Half the ground's height, scaled with the piece.
    engine::Vec3 Offset() const;
    // The top edge of the ground.
    engine::Vec3 Top() const;
    // The height of the bottom of the camera's view.
    static float CameraBottomY();
    // The camera the pieces measure by; without one they take the main camera (a scene being
    // loaded may still see the last scene's as the main one, so its controller says which).
    static void UseCamera(engine::Camera* camera);
    // Puts the ground's bottom edge on `lastMapTop`; the zero vector means the bottom of the
    // camera's view.
    void SetPosition(engine::Vec3 lastMapTop);
    // What the piece's builder runs once its parts stand: finds the container and the ground
    // renderer when they are not set and takes the ground's bounds.
    void Capture();

    void OnEnable() override;
    void OnTick() override;

  private:
    static void TakeCamera();
    static inline engine::ProcessValue<engine::Ref<engine::Camera>> _cam;
    static inline engine::ProcessValue<float> _camOffset;
};

}  // namespace dusk::battle
