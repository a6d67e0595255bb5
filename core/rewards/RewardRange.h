#pragma once
// What a remote reward may give: an amount from 0 to kMaxRewardAmount and, for an item, a rank
// and level from 1 to kMaxRewardLevel.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/rewards/RewardConfig.h"

namespace dusk {

inline constexpr int32_t kMaxRewardAmount = 10'000'000;
inline constexpr int32_t kMaxRewardLevel = 100'000;

// Empty when the reward may be given, else why not; `what` names the reward in the reason.
std::string RewardRangeError(const RewardConfig& reward, std::string_view what);

}  // namespace dusk
