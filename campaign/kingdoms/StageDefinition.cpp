#include "campaign/kingdoms/StageDefinition.h"

#include "campaign/JoinedLists.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace dusk {

std::string ValidationError(const std::vector<StageDefinition>& stages) {
    return stages.empty() ? "an empty stage list" : "";
}

std::vector<StageDefinition> KingdomDefinition::Stages() const {
    return JoinedLists(stageConfigs, [](const StageDefinition& d) { return d.index; });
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
