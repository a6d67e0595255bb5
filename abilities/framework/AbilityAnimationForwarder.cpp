#include "abilities/framework/AbilityAnimationForwarder.h"

#include "abilities/framework/AbilitySystem.h"
#include "engine/SceneObject.h"

namespace dusk::battle {

void AbilityAnimationForwarder::OnCreate() {
    DefineCatchAllHandler([this](std::string_view name, const engine::HandlerArg& arg) {
        if (!abilitySystem) abilitySystem = FindSystem();
        if (AbilitySystem* a = abilitySystem.get())
            a->AnimationEventHandler({std::string(name), arg});
    });
}

// The nearest system at or above this object: never one of another unit under the same
// container. Looked up on first use, as the unit's children are made after its root.
AbilitySystem* AbilityAnimationForwarder::FindSystem() {
    for (engine::SceneObject* o = &object(); o; o = o->parent())
        if (AbilitySystem* s = o->GetComponentInChildren<AbilitySystem>(true)) return s;
    return nullptr;
}

}  // namespace dusk::battle
