#pragma once
// The ability lists of every enemy type that has abilities, and the remote key "enemy_abilities"
// that tunes their records.
#include <string_view>
#include <vector>

#include "abilities/records/AbilitiesConfigurationManager.h"

namespace dusk::abilities {

// The manager's JSON: per type the ability assets in order, and those the previews leave out.
struct EnemyAbilitiesNames {
    EnemyType enemyType{};
    std::vector<AbilityAssetName> abilities;
};
DUSK_RECORD(EnemyAbilitiesNames, "EnemyAbilitiesNames", (), (enemyType, abilities))
struct EnemyAbilitiesConfigurationNames {
    std::vector<EnemyAbilitiesNames> enemyAbilities;
    std::vector<AbilityAssetName> ExcludeFromPreview;
};
DUSK_RECORD(EnemyAbilitiesConfigurationNames, "EnemyAbilitiesConfigurationNames", (),
            (enemyAbilities, ExcludeFromPreview))

class EnemyAbilitiesConfigurationManager
    : public AbilitiesConfigurationManager<EnemyAbilitiesConfigurationManager, EnemyAbilities> {
  public:
    static constexpr const char* kRemoteKey = "enemy_abilities";

    std::vector<EnemyAbilities> enemyAbilities;

    std::vector<EnemyAbilities>& Lists() override { return enemyAbilities; }
    using AbilitiesConfigurationManager::Lists;
    // Throws platform::FormatError for an unreadable list or an unknown asset kind.
    void Bind(std::string_view json) override;
};

}  // namespace dusk::abilities
