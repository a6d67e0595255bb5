#include "campaign/kingdoms/StageDefinition.h"

#include <algorithm>
#include <cctype>
#include <string_view>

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

namespace {
// A remote value names assets: only plain names below the assets folder are looked up, so no
// value can make the game read a file elsewhere.
bool IsAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
    });
}
}  // namespace

KingdomDefinition KingdomDefinitionReference::Definition() const {
    KingdomDefinition definition;
    for (const std::string& name : Value().stageConfigs) {
        if (!IsAssetName(name)) {
            engine::Log::Warning("{}: \"{}\" is not an asset name; it is left out", Name(), name);
            continue;
        }
        if (const StagesReference* half = engine::Resources::TryLoad<StagesReference>(name))
            definition.stageConfigs.push_back(half);
        else
            engine::Log::Warning("{}: no stage asset \"{}\"; the kingdom goes without it", Name(),
                                 name);
    }
    return definition;
}

}  // namespace dusk
