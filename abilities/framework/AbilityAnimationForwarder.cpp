#include "abilities/framework/AbilityAnimationForwarder.h"

#include "abilities/framework/AbilitySystem.h"
#include "engine/SceneObject.h"

namespace dusk::battle {

void AbilityAnimationForwarder::OnCreate() {
    if (!abilitySystem) {
        engine::SceneObject* top = &object();
        while (top->parent()) top = top->parent();
        abilitySystem = top->GetComponentInChildren<AbilitySystem>(true);
    }
    DefineCatchAllHandler([this](std::string_view name, const engine::HandlerArg& arg) {
        if (AbilitySystem* a = abilitySystem.get())
            a->AnimationEventHandler({std::string(name), arg});
    });
}

}  // namespace dusk::battle
