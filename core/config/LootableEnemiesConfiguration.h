#pragma once
// LootableEnemiesConfiguration: the remote-backed asset of the lootable enemies.
#include "core/config/CheckedRemoteReferenceData.h"
#include "core/config/LootableEnemiesReference.h"

namespace dusk {

class LootableEnemiesConfiguration : public CheckedRemoteReferenceData<LootableEnemiesReference> {};

}  // namespace dusk
