#include "battle/flow/MinionConfigurationManager.h"

#include "platform/Json.h"

namespace dusk {

void MinionConfigurationManager::Bind(std::string_view json) {
    MinionConfigurationNames names;
    platform::json::Read(json, names);
    path = names.path;
    minions.clear();
    for (const std::string& name : names.minions)
        minions.push_back(&engine::Resources::Load<MinionConfigReference>(name));
}

std::vector<MinionConfig> MinionConfigurationManager::Configs() const {
    std::vector<MinionConfig> out;
    for (const MinionConfigReference* m : minions) out.push_back(m->Value());
    return out;
}

const MinionConfig* MinionConfigurationManager::UnitConfig(GeneratorType type) const {
    for (const MinionConfigReference* m : minions)
        if (m->Value().Type == type) return &m->Value();
    return nullptr;
}

}  // namespace dusk
