#pragma once
// The asset of the necromancer's level and rank rules (the minion cards' record type).
#include "core/CheckedRecord.h"
#include "core/MinionUpgradeConfig.h"

namespace dusk {

class NecromancerUpgradeConfigReference : public CheckedReference<MinionUpgradeConfig> {
  public:
    static constexpr const char* remoteKey = "necromancer_upgrade";
};

}  // namespace dusk
