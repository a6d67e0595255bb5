#pragma once
// The ability lists of every minion type that has abilities, and the remote key "minion_abilities"
// that tunes their records.
#include <string_view>
#include <vector>

#include "abilities/records/AbilitiesConfigurationManager.h"

namespace dusk::abilities {

// The manager's JSON: per type the ability assets in order, and those the previews leave out.
struct MinionAbilitiesNames {
    GeneratorType minionType{};
    std::vector<AbilityAssetName> abilities;
};
DUSK_RECORD(MinionAbilitiesNames, "MinionAbilitiesNames", (), (minionType, abilities))
struct MinionAbilitiesConfigurationNames {
    std::vector<MinionAbilitiesNames> minionAbilities;
    std::vector<AbilityAssetName> ExcludeFromPreview;
};
DUSK_RECORD(MinionAbilitiesConfigurationNames, "MinionAbilitiesConfigurationNames", (),
            (minionAbilities, ExcludeFromPreview))

class MinionAbilitiesConfigurationManager
    : public AbilitiesConfigurationManager<MinionAbilitiesConfigurationManager, MinionAbilities> {
  public:
    static constexpr const char* kRemoteKey = "minion_abilities";

    std::vector<MinionAbilities> minionAbilities;

    std::vector<MinionAbilities>& Lists() override { return minionAbilities; }
    using AbilitiesConfigurationManager::Lists;
    // Throws platform::FormatError for an unreadable list or an unknown asset kind.
    void Bind(std::string_view json) override;
};

}  // namespace dusk::abilities
