#include "campaign/kingdoms/StageDefinition.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"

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

KingdomDefinition KingdomDefinitionReference::Definition() const {
    KingdomDefinition definition;
    for (const std::string& name : Value().stageConfigs) {
        if (const StagesReference* half = engine::Resources::TryLoad<StagesReference>(name))
            definition.stageConfigs.push_back(half);
        else
            engine::Log::Warning("{}: no stage asset \"{}\"; the kingdom goes without it", Name(),
                                 name);
    }
    return definition;
}

}  // namespace dusk
