#pragma once
// The front door of a campaign battle and the holder of the battle tuning values.
#include "core/BattleSettings.h"
#include "core/ScriptableSingletonManager.h"

namespace dusk::battle {

class BattleManager : public ScriptableSingletonManager<BattleManager> {
  public:
    // The settings asset's name below the assets folder.
    static constexpr const char* kSettingsAsset = "battle/BattleSettings";

    // The battle tuning in use.
    static const BattleSettings& Settings();
};

}  // namespace dusk::battle
