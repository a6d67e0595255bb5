#pragma once
// The remote-backed asset of the battle tuning.
#include "core/config/BattleSettings.h"
#include "core/config/CheckedRemoteReferenceData.h"

namespace dusk {

class BattleSettingsConfiguration : public CheckedRemoteReferenceData<BattleSettings> {
  public:
    // The key the asset file names; nothing reads this copy.
    static constexpr const char* kRemoteKey = "battle_settings";
    // The asset read when the battle names none.
    static constexpr const char* kDefaultAsset = "battle/BattleSettings";

    // The battle tuning in use: the battle's settings asset, or the default one without it.
    static const BattleSettings& InUse();
};

}  // namespace dusk
