/*
 * Runs a reward's numbers through one RangeCheck and returns its error text.
 */
#include "core/rewards/RewardRange.h"

#include "core/config/RangeCheck.h"

namespace dusk {

std::string RewardRangeError(const RewardConfig& reward, std::string_view what) {
    const std::string name(what);
    RangeCheck check;
    check.Field(name + " amount", reward.amount, 0, kMaxRewardAmount);
    // Other types skip this, so their rank or level of 0 is not reported.
    if (reward.type == RewardType::Item)
        check.Field(name + " rank", reward.rank, 1, kMaxRewardLevel)
            .Field(name + " level", reward.level, 1, kMaxRewardLevel);
    return check.Error();
}

}  // namespace dusk
