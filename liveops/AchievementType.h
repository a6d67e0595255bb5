/*
 * Names the ten measures that select a group's events and standing. A new one needs a case in
 * AchievementGroup::Listen and AchievementService::Status, and its name becomes part of the
 * title's translation term.
 */
#pragma once
// What an achievement group measures, stored as these numbers.
#include <cstdint>

#include "platform/Record.h"

namespace dusk::quest {

enum class AchievementType : int32_t {
    minionRank = 0,
    necroRank = 1,
    dailyGift = 2,
    minionLevel = 3,
    research = 4,
    minionUnlock = 5,
    normalStagesCleared = 6,
    hardStagesCleared = 7,
    nightmareStagesCleared = 8,
    hellStagesCleared = 9,
};
DUSK_ENUM(AchievementType, "_Quillmoss.Quest.AchievementType", minionRank, necroRank, dailyGift,
          minionLevel, research, minionUnlock, normalStagesCleared, hardStagesCleared,
          nightmareStagesCleared, hellStagesCleared)

}  // namespace dusk::quest
