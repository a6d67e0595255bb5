#pragma once
// One battle environment's map pieces, as the map catalogue lists them per kingdom.
#include <vector>

#include "battle/flow/IBattleContext.h"
#include "platform/Record.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk::battle {

struct EnvironmentMaps {
    battle::BattleEnvironment Environment = battle::BattleEnvironment::Unknown;
    std::vector<platform::PrefabRef> Maps;  // map piece templates
};
DUSK_RECORD(EnvironmentMaps, "Quillmoss.Battle.EnvironmentMaps", (), (Environment, Maps))

}  // namespace dusk::battle
