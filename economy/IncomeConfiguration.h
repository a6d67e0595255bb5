#pragma once
// The income configuration: hour cap, pile break points and the reliquary tables, indexed by
// reliquary level.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Record.h"

namespace dusk {

struct IncomeConfiguration {
    static constexpr int kLevels = 31;

    std::vector<double> campaignModifierLookup = DefaultCampaignModifiers();
    std::vector<double> campaignCostLookup = DefaultCampaignCosts();
    std::vector<double> bloodModifierLookup = DefaultBloodModifiers();
    std::vector<double> bloodCostLookup = DefaultBloodCosts();
    double hourCap = 12;
    double mediumBreakPoint = 0.33;
    double largeBreakPoint = 0.66;

    // Factor on Nether and Souls: 1 + percent / 100. A level above the table reads its top.
    double CampaignModifier(int32_t level) const;
    // Hearts for that level; std::out_of_range outside the table.
    double CampaignCost(int32_t level) const;
    // The blood track's Blood per hour. A level above the table reads its top.
    double BloodIncome(int32_t level) const;
    double BloodCost(int32_t level) const;

    static std::vector<double> DefaultCampaignModifiers();
    static std::vector<double> DefaultCampaignCosts();
    static std::vector<double> DefaultBloodModifiers();
    static std::vector<double> DefaultBloodCosts();
};
DUSK_RECORD(IncomeConfiguration, "Quillmoss.Viri.IncomeConfiguration", (),
            (campaignModifierLookup, campaignCostLookup, bloodModifierLookup, bloodCostLookup,
             hourCap, mediumBreakPoint, largeBreakPoint))
// Empty or unequal tables, or a cap that is not positive, would break every rate.
std::string ValidationError(const IncomeConfiguration& c);

}  // namespace dusk
