#pragma once
// Occlusion settings of a scene. Nothing reads them yet and nothing registers the instance.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
class Transform;
}  // namespace dusk::engine

namespace dusk {

class OcclusionManager : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> ReferencePoint;
    float Start = 0.05f;
    float Length = 15;
    float Width = 4;
    float Step = 0.1f;

    static OcclusionManager* Instance() { return instance.get(); }
    static engine::Transform* InstanceTransform() {
        OcclusionManager* m = Instance();
        return m ? &m->transform() : nullptr;
    }

  private:
    static inline engine::Ref<OcclusionManager> instance;
};

}  // namespace dusk
