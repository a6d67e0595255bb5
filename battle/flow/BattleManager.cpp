#include "battle/flow/BattleManager.h"

#include "engine/Resources.h"

namespace dusk::battle {

const BattleSettings& BattleManager::Settings() {
    return engine::Resources::Load<BattleSettingsConfiguration>(kSettingsAsset).Value();
}

}  // namespace dusk::battle
