#pragma once
// BattlePassSave, SeasonData: the battle pass's save record ("battlepass.save"), one entry per
// season number the player has seen, each with its tier, experience and claims.
#include <cstdint>
#include <vector>

#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk::battle_pass {

struct SeasonData {
    bool Premium = false;
    // Tiers reached: tier i + 1 is reached when Tier > i.
    int32_t Tier = 0;
    int32_t TierSkips = 0;
    // Experience towards the next tier.
    int32_t Exp = 0;
    // 0-based indices, in claiming order.
    std::vector<int32_t> FreeRewardsClaimed;
    std::vector<int32_t> PremiumRewardsClaimed;

    // Counts claims against Tier without matching indices.
    bool RewardAvailable() const;
    bool FreeClaimed(int32_t index) const;
    bool PremiumClaimed(int32_t index) const;

    bool operator==(const SeasonData&) const = default;
};
DUSK_RECORD(SeasonData, "_Quillmoss.BattlePass.BattlePassSave+SeasonData", (),
            (Premium, Tier, TierSkips, Exp, FreeRewardsClaimed, PremiumRewardsClaimed))

struct BattlePassSave {
    platform::Dictionary<int32_t, SeasonData> Seasons;
    bool operator==(const BattlePassSave&) const = default;
};
DUSK_RECORD(BattlePassSave, "_Quillmoss.BattlePass.BattlePassSave", (), (Seasons))

}  // namespace dusk::battle_pass
