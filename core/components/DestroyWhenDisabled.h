#pragma once
// For one-shot objects that must not linger hidden: switching them off destroys them.
#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace dusk {

class DestroyWhenDisabled : public engine::Behaviour {
  public:
    void OnDisable() override {
        if (!object().destroyRequested()) engine::Engine::Destroy(object());
    }
};

}  // namespace dusk
