/*
 * Reads the enemy manager's JSON into a local names record, then hands its lists and exclusions to
 * BindLists.
 */
#include "abilities/records/EnemyAbilitiesConfigurationManager.h"

namespace dusk::abilities {

void EnemyAbilitiesConfigurationManager::Bind(std::string_view json) {
    EnemyAbilitiesConfigurationNames names;
    platform::json::Read(json, names);
    BindLists(names.enemyAbilities, &EnemyAbilitiesNames::enemyType, names.ExcludeFromPreview);
}

}  // namespace dusk::abilities
