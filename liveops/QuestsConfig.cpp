/*
 * Checks quest and achievement configurations and returns the first problem as text, or an empty
 * string when the values are in range. Both overloads pass their goals through GoalError with a
 * label that tells which entry is wrong.
 */
#include "liveops/QuestsConfig.h"
#include "liveops/AchievementsConfig.h"

#include <fmt/format.h>

#include "core/config/RangeCheck.h"
#include "core/rewards/RewardRange.h"

namespace dusk::quest {

namespace {
// A goal of no events completes at once; a huge one never does.
constexpr int32_t kMaxEventsRequired = 100'000'000;

// The goal is checked before the reward, so an entry with both wrong reports only its goal.
std::string GoalError(int32_t eventsRequired, const RewardConfig& reward, std::string_view what) {
    if (std::string why = RangeCheck()
                              .Field(fmt::format("{} eventsRequired", what), eventsRequired, 1,
                                     kMaxEventsRequired)
                              .Error();
        !why.empty())
        return why;
    return RewardRangeError(reward, fmt::format("{} reward", what));
}
}  // namespace

std::string ValidationError(const QuestsConfig& c) {
    for (size_t i = 0; i < c.quests.size(); ++i)
        if (std::string why = GoalError(c.quests[i].eventsRequired, c.quests[i].reward,
                                        fmt::format("quest {}", i));
            !why.empty())
            return why;
    // Reached only when the quests passed. Zero is accepted here, unlike for a goal: the list then
    // simply has no bonus amount.
    return RangeCheck()
        .Field("completeAllRewardAmount", c.completeAllRewardAmount, 0, kMaxRewardAmount)
        .Error();
}

std::string ValidationError(const AchievementsConfig& c) {
    for (const AchievementGroupConfig& g : c.groups)
        for (size_t i = 0; i < g.achievements.size(); ++i)
            if (std::string why =
                    GoalError(g.achievements[i].eventsRequired, g.achievements[i].reward,
                              fmt::format("\"{}\" tier {}", g.title, i));
                !why.empty())
                return why;
    return {};
}

}  // namespace dusk::quest
