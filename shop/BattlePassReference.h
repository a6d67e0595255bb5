#pragma once
// BattlePassReference, BattlePassSeason and their parts: the battle pass's configuration value
// (costs, the premium product, the season keys) and one season (its month and its free and
// premium reward tracks). The seasons themselves are read from their own remote keys.
#include <cstdint>
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "platform/Record.h"

namespace dusk::battle_pass {

struct DateStruct {
    int32_t Month = 0;
    int32_t Year = 0;
    bool operator==(const DateStruct&) const = default;
};
DUSK_RECORD(DateStruct, "_Quillmoss.BattlePass.BattlePassSeason+DateStruct", (), (Month, Year))

struct BattlePassRewards {
    // Entry i is the reward of tier i + 1.
    std::vector<RewardConfig> Free;
    std::vector<RewardConfig> Premium;
    bool operator==(const BattlePassRewards&) const = default;
};
DUSK_RECORD(BattlePassRewards, "_Quillmoss.BattlePass.BattlePassSeason+BattlePassRewards", (),
            (Free, Premium))

// The all-zero value means no season.
struct BattlePassSeason {
    int32_t Number = 0;
    std::string Title;
    std::string Preview;
    DateStruct Date;
    BattlePassRewards Rewards;

    // A season counts only from number 1 on.
    bool Exists() const { return Number >= 1; }
    int32_t TierCount() const;
    bool operator==(const BattlePassSeason&) const = default;
};
DUSK_RECORD(BattlePassSeason, "_Quillmoss.BattlePass.BattlePassSeason", (),
            (Number, Title, Preview, Date, Rewards))

struct PremiumStruct {
    // The store product the premium popup offers.
    std::string ID;
    // The amount its text shows.
    int32_t Value = 0;
    bool operator==(const PremiumStruct&) const = default;
};
DUSK_RECORD(PremiumStruct, "_Quillmoss.BattlePass.BattlePassReference+PremiumStruct", (),
            (ID, Value))

struct BattlePassReference {
    int32_t TiersPerDay = 0;
    int32_t TierBloodCost = 0;
    // Experience from a tier to the next, by current tier; the last entry serves beyond.
    std::vector<int32_t> TierExpCost;
    PremiumStruct Premium;
    // Remote keys, one season each.
    std::vector<std::string> Seasons;

    // The seasons read by LoadConfig, in the order of Seasons; not part of the JSON.
    std::vector<BattlePassSeason> _seasonsData;

    // The first loaded season of the month of DateTimeManager::EstNow, or the all-zero value.
    const BattlePassSeason& Current() const;
    // The first loaded season with that number, or the all-zero value.
    const BattlePassSeason& Season(int32_t number) const;
    // Replaces the loaded seasons by those the remote configuration holds under Seasons' keys;
    // a key that does not read stops the load (logged), keeping the seasons before it.
    void LoadConfig();
    // Why the value would break the pass (no or a non-positive tier cost); empty when usable.
    std::string Fault() const;

    bool operator==(const BattlePassReference&) const = default;
};
DUSK_RECORD(BattlePassReference, "_Quillmoss.BattlePass.BattlePassReference", (),
            (TiersPerDay, TierBloodCost, TierExpCost, Premium, Seasons))

}  // namespace dusk::battle_pass
