#include "inventory/MinionUpgradeConfig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "inventory/Minion.h"

namespace dusk {

namespace {
// The position of the first gate equal to `level`, or -1.
int GateOf(const std::vector<int32_t>& maxLevel, int level) {
    auto it = std::find(maxLevel.begin(), maxLevel.end(), level);
    return it == maxLevel.end() ? -1 : static_cast<int>(it - maxLevel.begin());
}
}  // namespace

bool MinionUpgradeConfig::IsLevelUpgradeMaxed(const Minion& minion) const {
    // A rank the caps do not reach (a stored or remote value past the table) is capped, so
    // no price is ever read beyond it; below rank 1 reads the first cap.
    const size_t row = static_cast<size_t>(std::max(minion.rank, 1) - 1);
    if (row >= maxLevel.size()) return true;
    return minion.level >= maxLevel[row];
}

double MinionUpgradeConfig::LevelUpgradeCost(const Minion& minion) const {
    return LevelUpgradeCost(minion.level);
}

double MinionUpgradeConfig::LevelUpgradeCost(int level) const {
    if (int gate = GateOf(maxLevel, level); gate >= 0) return levelGateCost.at(gate);
    return baseLevelUpgradeCost * std::pow(levelUpgradeCostGrowth, level - 1);
}

CurrencyType MinionUpgradeConfig::LevelUpgradeCurrency(const Minion& minion) const {
    return GateOf(maxLevel, minion.level) >= 0 ? CurrencyType::Souls : CurrencyType::Nether;
}

std::map<CurrencyType, double> MinionUpgradeConfig::CumulatedLevelUpgradeCost(
    const Minion& minion) const {
    const int level = minion.level;
    const double growth = levelUpgradeCostGrowth;
    // The Nether of levels 1 to level - 1 as if none were a gate, then the gates swapped out.
    double nether = growth == 1.0
                        ? baseLevelUpgradeCost * (level - 1)
                        : baseLevelUpgradeCost * (std::pow(growth, level - 1) - 1) / (growth - 1);
    double souls = 0;
    for (size_t i = 0; i < maxLevel.size() && maxLevel[i] < level; ++i) {
        nether -= baseLevelUpgradeCost * std::pow(growth, maxLevel[i] - 1);
        souls += levelGateCost.at(i);
    }
    std::map<CurrencyType, double> costs;
    if (nether > 0) costs[CurrencyType::Nether] = nether;
    if (souls > 0) costs[CurrencyType::Souls] = souls;
    return costs;
}

std::vector<RankUpRequirement> MinionUpgradeConfig::CurrentRankUpRequirement(
    const Minion& minion) const {
    // A card below rank 1 (rank 0 before its first rank is set) asks the first rank-up.
    const size_t row = static_cast<size_t>(std::max(minion.rank, 1) - 1);
    if (row < rankUpRequirements.size() && minion.rank < minion.maxRank)
        return rankUpRequirements[row].data;
    return {};
}

std::vector<dusk::RankUpRequirements> MinionUpgradeConfig::RankUpRequirements(
    const Minion& minion) const {
    const size_t n = static_cast<size_t>(std::max(minion.maxRank - 1, 0));
    return {rankUpRequirements.begin(),
            rankUpRequirements.begin() +
                static_cast<std::ptrdiff_t>(std::min(n, rankUpRequirements.size()))};
}

std::string MinionUpgradeConfig::Fault() const {
    if (!std::isfinite(baseLevelUpgradeCost) || baseLevelUpgradeCost < 0)
        return fmt::format("baseLevelUpgradeCost is {}", baseLevelUpgradeCost);
    if (!std::isfinite(levelUpgradeCostGrowth) || levelUpgradeCostGrowth < 0)
        return fmt::format("levelUpgradeCostGrowth is {}", levelUpgradeCostGrowth);
    if (levelGateCost.size() < maxLevel.size())
        return fmt::format("{} gate levels but {} gate prices", maxLevel.size(),
                           levelGateCost.size());
    for (double c : levelGateCost)
        if (!std::isfinite(c) || c < 0) return fmt::format("levelGateCost holds {}", c);
    return {};
}

}  // namespace dusk
