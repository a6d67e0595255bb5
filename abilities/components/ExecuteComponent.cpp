#include "abilities/components/ExecuteComponent.h"

#include "engine/Reset.h"

namespace dusk::battle {

std::vector<TargetRef>& ExecuteComponent::ExecutedTargets() {
    static std::vector<TargetRef> executed;
    static const bool reset = engine::OnProcessReset([] { executed.clear(); });
    (void)reset;
    return executed;
}

}  // namespace dusk::battle
