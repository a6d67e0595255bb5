#pragma once
// The asset of the minion cards' level and rank rules.
#include "core/CheckedRecord.h"
#include "core/MinionUpgradeConfig.h"

namespace dusk {

class MinionUpgradeConfigReference : public CheckedReference<MinionUpgradeConfig> {
  public:
    static constexpr const char* remoteKey = "minion_upgrade";
};

}  // namespace dusk
