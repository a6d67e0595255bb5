#pragma once
// The remote-backed asset of a kingdom's battle environments.
#include <vector>

#include "battle/flow/IBattleContext.h"
#include "battle/flow/KingdomBattleEnvironments.h"
#include "core/config/RemoteReferenceData.h"

namespace dusk::battle {

class KingdomBattleEnvironmentsConfiguration
    : public RemoteReferenceData<KingdomBattleEnvironments> {
  public:
    const std::vector<BattleEnvironment>& Environments() const { return Value().environments; }
};

}  // namespace dusk::battle
