#pragma once
// Lets an animation event or button switch one of the animator's flags off by name.
#include <string>
#include <string_view>
#include <variant>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"

namespace dusk {

class ClearAnim : public engine::Behaviour {
  public:
    // An animation event "Clear" names the flag in its argument.
    void OnCreate() override {
        DefineHandler("Clear", [this](const engine::HandlerArg& arg) {
            if (const auto* name = std::get_if<std::string>(&arg)) Clear(*name);
        });
    }
    void Clear(std::string_view name) {
        if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(name, false);
    }
};

}  // namespace dusk
