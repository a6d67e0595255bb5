#pragma once
// One step of the old minion reveal (MinionUnlockView).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

struct RevealObject {
    std::vector<engine::Ref<engine::Behaviour>> Components;
    float DelayBefore = 0;
    bool disableObject = false;
    engine::Ref<engine::SceneObject> Object;
};

}  // namespace dusk
