#pragma once
// Holds a button's disabled look for the screen that switches it.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class ProgressButton : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Disabled;
};

}  // namespace dusk
