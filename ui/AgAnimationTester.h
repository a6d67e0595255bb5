#pragma once
// A development button action: runs the AgAnimation of its target object.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class AgAnimationTester : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> targetObject;

    // Runs the target's AgAnimation, or logs that it has none.
    void ButtonAction();
};

}  // namespace dusk
