#include "campaign/kingdoms/StageDefinition.h"

#include <algorithm>

namespace dusk {

std::string ValidationError(const std::vector<StageDefinition>& stages) {
    return stages.empty() ? "an empty stage list" : "";
}

std::vector<StageDefinition> KingdomDefinition::Stages() const {
    std::vector<StageDefinition> all;
    for (const StagesReference* half : stageConfigs) {
        if (!half) continue;
        const auto& list = half->Value();
        all.insert(all.end(), list.begin(), list.end());
    }
    std::stable_sort(
        all.begin(), all.end(),
        [](const StageDefinition& a, const StageDefinition& b) { return a.index < b.index; });
    return all;
}

}  // namespace dusk
