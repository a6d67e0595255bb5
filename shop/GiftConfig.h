#pragma once
// The daily gift: the item each claim gives, and how many claims a day are free and how many
// follow a rewarded ad.
#include <cstdint>

#include "core/rewards/RewardConfig.h"
#include "platform/Record.h"

namespace dusk {

struct GiftConfig {
    RewardConfig reward;
    int32_t FreeClaims = 2;
    int32_t AdClaims = 4;

    int TotalClaims() const { return FreeClaims + AdClaims; }
};
DUSK_RECORD(GiftConfig, "GiftConfig", (), (reward, FreeClaims, AdClaims))

}  // namespace dusk
