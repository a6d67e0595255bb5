#pragma once
// The battle environment of every stage of a kingdom, one entry per stage index.
#include <vector>

#include "battle/flow/IBattleContext.h"
#include "platform/Record.h"

namespace dusk::battle {

struct KingdomBattleEnvironments {
    std::vector<BattleEnvironment> environments;
    operator const std::vector<BattleEnvironment>&() const { return environments; }  // NOLINT
};
DUSK_RECORD(KingdomBattleEnvironments, "Quillmoss.Battle.KingdomBattleEnvironments", (),
            (environments))

}  // namespace dusk::battle
