#pragma once
// The remote-backed asset of the battle tuning.
#include "core/config/BattleSettings.h"
#include "core/config/CheckedRemoteReferenceData.h"

namespace dusk {

class BattleSettingsConfiguration : public CheckedRemoteReferenceData<BattleSettings> {
  public:
    static constexpr const char* kRemoteKey = "battle_settings";
};

}  // namespace dusk
