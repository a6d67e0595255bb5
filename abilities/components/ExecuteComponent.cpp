#include "abilities/components/ExecuteComponent.h"

#include "engine/Reset.h"

namespace dusk::battle {

std::vector<TargetRef>& ExecuteComponent::ExecutedTargets() {
    static engine::ProcessValue<std::vector<TargetRef>> executed;
    return *executed;
}

}  // namespace dusk::battle
