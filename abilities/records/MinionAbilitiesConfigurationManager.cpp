/*
 * Reads the minion manager's JSON into a local names record, then hands its lists and exclusions
 * to BindLists.
 */
#include "abilities/records/MinionAbilitiesConfigurationManager.h"

namespace dusk::abilities {

void MinionAbilitiesConfigurationManager::Bind(std::string_view json) {
    MinionAbilitiesConfigurationNames names;
    platform::json::Read(json, names);
    BindLists(names.minionAbilities, &MinionAbilitiesNames::minionType, names.ExcludeFromPreview);
}

}  // namespace dusk::abilities
