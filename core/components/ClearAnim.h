#pragma once
// Lets an animation event or button switch one of the animator's flags off by name.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"

namespace dusk {

class ClearAnim : public engine::Behaviour {
  public:
    void Clear(std::string_view name) {
        if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(name, false);
    }
};

}  // namespace dusk
