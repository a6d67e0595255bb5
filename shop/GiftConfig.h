#pragma once
// The daily gift: the item each claim gives, and how many claims a day are free and how many
// follow a rewarded ad.
#include <cstdint>
#include <string>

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

// A reward the game can give and claim counts from 0 to 100 a day; empty when usable.
std::string ValidationError(const GiftConfig& c);

}  // namespace dusk
