#pragma once
// The remote-backed asset of the achievement groups.
#include "core/config/RemoteReferenceData.h"
#include "liveops/AchievementsConfig.h"

namespace dusk::quest {

class AchievementConfigsReference : public RemoteReferenceData<AchievementsConfig> {};

}  // namespace dusk::quest
