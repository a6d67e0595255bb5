#pragma once
// The asset of the minion cards' level and rank rules.
// Remote-backed; a remote value that would break the game (its Fault()) is refused.
#include "core/config/RemoteReferenceData.h"
#include "inventory/MinionUpgradeConfig.h"

namespace dusk {

class MinionUpgradeConfigReference : public RemoteReferenceData<MinionUpgradeConfig> {};

}  // namespace dusk
