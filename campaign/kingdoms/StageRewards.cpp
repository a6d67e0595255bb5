/*
 * Computes the currencies a won stage pays from its zero-based index, and names the first rule
 * whose zero divisor makes a table unusable.
 */
#include "campaign/kingdoms/StageRewards.h"

#include <fmt/format.h>

namespace dusk {

std::vector<CurrencyDouble> K1DifficultyStageRewards::Reward(int32_t stage) const {
    // Integer division makes the steps: with the defaults, stages 0 to 4 pay 1000 Nether, and
    // stage 5 pays 1800 with 75 Souls.
    const double nether = netherBase + static_cast<double>(netherGrowth) * (stage / growthIndex);
    std::vector<CurrencyDouble> out{{CurrencyType::Nether, nether},
                                    {CurrencyType::Souls, nether / soulRatio}};
    // The setting counts from 1, so 10 first pays Pages at stage 9.
    if (minimumStageIndexForPages == 0 || stage >= minimumStageIndexForPages - 1)
        out.emplace_back(CurrencyType::Pages, pagesPerStage);
    return out;
}

std::vector<CurrencyDouble> K2DifficultyStageRewards::Reward(int32_t stage) const {
    std::vector<CurrencyDouble> out{{CurrencyType::Pages, static_cast<double>(pagesPerStage)}};
    // A period of 5 gives the bonus at stages 4, 9 and 14.
    if ((stage + 1) % everyXthStage == 0) {
        if (scrollsPerXthStage > 0) out.emplace_back(CurrencyType::Scrolls, scrollsPerXthStage);
        if (tomesPerXthStage > 0) out.emplace_back(CurrencyType::TomesRandom, tomesPerXthStage);
    }
    return out;
}

std::string ValidationError(const K1StageRewardsConfig& table) {
    for (const auto& rule : table.difficulties) {
        if (rule.growthIndex == 0) return "growthIndex 0";
        if (rule.soulRatio == 0) return "soulRatio 0";
    }
    return {};
}

std::string ValidationError(const K2StageRewardsConfig& table) {
    // The period defaults to 0, so a rule has to set it to pass.
    for (const auto& rule : table.difficulties)
        if (rule.everyXthStage == 0) return "everyXthStage 0";
    return {};
}

}  // namespace dusk
