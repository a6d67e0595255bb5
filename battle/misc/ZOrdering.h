#pragma once
// Depth from the distance below the camera, every physics step.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class SceneObject;
}  // namespace dusk::engine

namespace dusk::battle::misc {

class ZOrdering : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> _target;  // its own object when not set

    // The camera object all instances share, taken once from the main camera.
    static engine::SceneObject* Camera() { return _cam.get(); }

    void OnStart() override;
    void OnPhysicsStep() override;

  private:
    static inline engine::Ref<engine::SceneObject> _cam;
};
DUSK_COMPONENT(ZOrdering, (), (_target))

}  // namespace dusk::battle::misc
