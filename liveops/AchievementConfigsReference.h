#pragma once
// The remote-backed asset of the achievement groups.
#include "core/config/CheckedRemoteReferenceData.h"
#include "liveops/AchievementsConfig.h"

namespace dusk::quest {

class AchievementConfigsReference : public CheckedRemoteReferenceData<AchievementsConfig> {};

}  // namespace dusk::quest
