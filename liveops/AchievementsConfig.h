#pragma once
// AchievementsConfig, AchievementGroupConfig, AchievementConfig: the configured groups, each
// with its tiers in order.
#include <cstdint>
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "liveops/AchievementType.h"
#include "platform/Record.h"

namespace dusk::quest {

struct AchievementConfig {
    int32_t eventsRequired = 0;
    RewardConfig reward;
};
DUSK_RECORD(AchievementConfig, "_Quillmoss.Quest.AchievementConfig", (), (eventsRequired, reward))

struct AchievementGroupConfig {
    AchievementType type = AchievementType::minionRank;
    // Carried, never shown.
    std::string title;
    std::vector<AchievementConfig> achievements;
};
DUSK_RECORD(AchievementGroupConfig, "_Quillmoss.Quest.AchievementGroupConfig", (),
            (type, title, achievements))

struct AchievementsConfig {
    // A value without the list (a missing remote key) reads as no groups.
    std::vector<AchievementGroupConfig> groups;
};
DUSK_RECORD(AchievementsConfig, "_Quillmoss.Quest.AchievementsConfig", (), (groups))

// Each tier a goal from 1 event and a reward the game can give; empty when usable.
std::string ValidationError(const AchievementsConfig& c);

}  // namespace dusk::quest
