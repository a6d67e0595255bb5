#pragma once
// The asset of the necromancer's level and rank rules (the minion cards' record type).
// Remote-backed; a remote value that would break the game (its Fault()) is refused.
#include "core/config/RemoteReferenceData.h"
#include "inventory/MinionUpgradeConfig.h"

namespace dusk {

class NecromancerUpgradeConfigReference : public RemoteReferenceData<MinionUpgradeConfig> {};

}  // namespace dusk
