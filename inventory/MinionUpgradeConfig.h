#pragma once
// MinionUpgradeConfig and its parts RankUpRequirement and RankUpRequirements: what levelling and
// ranking up costs, for minion cards or (same record, other numbers) the necromancer. JSON keys
// are the field names.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/types/CurrencyType.h"
#include "platform/Record.h"

namespace dusk {

struct Minion;

enum class RankUpType : int32_t {
    Unspecific = 0,  // any minion's cards will do
    Specific = 1,    // cards of the minion being ranked up
};
DUSK_ENUM(RankUpType, "RankUpType", Unspecific, Specific)

// Fodder a rank-up needs: Amount cards of rank Rank.
struct RankUpRequirement {
    RankUpType Type = RankUpType::Unspecific;
    int32_t Rank = 0;
    int32_t Amount = 0;
    bool operator==(const RankUpRequirement&) const = default;
};
DUSK_RECORD(RankUpRequirement, "RankUpRequirement", (), (Type, Rank, Amount))

// Everything one rank-up needs.
struct RankUpRequirements {
    std::vector<RankUpRequirement> data;
    bool operator==(const RankUpRequirements&) const = default;
};
DUSK_RECORD(RankUpRequirements, "RankUpRequirements", (), (data))

struct MinionUpgradeConfig {
    // Nether price of the level-up from level 1, and its growth per level.
    double baseLevelUpgradeCost = 0;
    double levelUpgradeCostGrowth = 0;
    // The level cap of each rank (entry rank - 1); every entry is a gate level, whose level-up
    // costs levelGateCost at the same position in Souls.
    std::vector<int32_t> maxLevel;
    std::vector<double> levelGateCost;
    // Entry rank - 1: what the rank-up from rank `rank` needs.
    std::vector<dusk::RankUpRequirements> rankUpRequirements;

    // Level at least the cap of the minion's rank; always true for a rank past the caps.
    bool IsLevelUpgradeMaxed(const Minion& minion) const;
    // The price of the level-up from that level: a gate's Souls price, else
    // baseLevelUpgradeCost x growth^(level - 1) Nether.
    double LevelUpgradeCost(const Minion& minion) const;
    double LevelUpgradeCost(int level) const;
    CurrencyType LevelUpgradeCurrency(const Minion& minion) const;
    // What levelling the minion from level 1 to its level cost, per currency (only amounts
    // above 0; Nether before Souls). A growth of exactly 1 sums equal prices.
    std::map<CurrencyType, double> CumulatedLevelUpgradeCost(const Minion& minion) const;
    // The requirements of the rank-up from the minion's rank (a rank below 1 reads the first
    // row); empty at its maximum rank or beyond the table.
    std::vector<RankUpRequirement> CurrentRankUpRequirement(const Minion& minion) const;
    // The first maxRank - 1 rows (as many as there are).
    std::vector<dusk::RankUpRequirements> RankUpRequirements(const Minion& minion) const;

    // What makes the record unusable (empty when nothing): a value that is not a number, a
    // negative price or growth, fewer gate prices than gate levels.
    std::string Fault() const;
    bool operator==(const MinionUpgradeConfig&) const = default;
};
DUSK_RECORD(MinionUpgradeConfig, "MinionUpgradeConfig", (),
            (baseLevelUpgradeCost, levelUpgradeCostGrowth, maxLevel, levelGateCost,
             rankUpRequirements))

}  // namespace dusk
