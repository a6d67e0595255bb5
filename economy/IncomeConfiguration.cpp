/*
 * Builds the default reliquary tables and reads them by level. Modifier reads clamp the level into
 * the table, while cost reads throw outside it, so no price is given for a level that does not
 * exist. ValidationError checks the lengths that let one level index all four tables.
 */
#include "economy/IncomeConfiguration.h"

#include <algorithm>
#include <stdexcept>

namespace dusk {

namespace {
size_t Clamped(const std::vector<double>& table, int32_t level) {
    // Must come before the clamp, whose upper bound would be -1 for an empty table.
    if (table.empty()) throw std::out_of_range("an empty reliquary table");
    return static_cast<size_t>(
        std::clamp<int32_t>(level, 0, static_cast<int32_t>(table.size()) - 1));
}

double At(const std::vector<double>& table, int32_t level) {
    if (level < 0 || static_cast<size_t>(level) >= table.size())
        throw std::out_of_range("a reliquary level outside its table");
    return table[static_cast<size_t>(level)];
}
}  // namespace

std::vector<double> IncomeConfiguration::DefaultCampaignModifiers() {
    std::vector<double> v(kLevels);
    for (int i = 0; i < kLevels; ++i) v[static_cast<size_t>(i)] = 5.0 * i;
    return v;
}
std::vector<double> IncomeConfiguration::DefaultCampaignCosts() {
    std::vector<double> v(kLevels);
    // Level 0 keeps the vector's 0; level 1 costs 20, level 2 costs 45 and level 30 costs 745.
    for (int i = 1; i < kLevels; ++i) v[static_cast<size_t>(i)] = 20.0 + 25.0 * (i - 1);
    return v;
}
std::vector<double> IncomeConfiguration::DefaultBloodModifiers() {
    std::vector<double> v(kLevels);
    // Level 0 stays 0, level 1 gives 5, level 2 gives 20 and level 30 gives 440, all per day.
    for (int i = 1; i < kLevels; ++i) v[static_cast<size_t>(i)] = 5.0 + 15.0 * (i - 1);
    return v;
}
std::vector<double> IncomeConfiguration::DefaultBloodCosts() {
    std::vector<double> v(kLevels);
    for (int i = 0; i < kLevels; ++i) v[static_cast<size_t>(i)] = 30.0 * i;
    return v;
}

double IncomeConfiguration::CampaignModifier(int32_t level) const {
    return campaignModifierLookup[Clamped(campaignModifierLookup, level)] / 100.0 + 1.0;
}
double IncomeConfiguration::CampaignCost(int32_t level) const {
    return At(campaignCostLookup, level);
}
double IncomeConfiguration::BloodIncome(int32_t level) const {
    // The table holds daily amounts: 5 at level 1 becomes about 0.21 an hour.
    return bloodModifierLookup[Clamped(bloodModifierLookup, level)] / 24.0;
}
double IncomeConfiguration::BloodCost(int32_t level) const { return At(bloodCostLookup, level); }

std::string ValidationError(const IncomeConfiguration& c) {
    const size_t n = c.campaignModifierLookup.size();
    if (n == 0) return "an empty reliquary table";
    if (c.campaignCostLookup.size() != n || c.bloodModifierLookup.size() != n ||
        c.bloodCostLookup.size() != n)
        return "reliquary tables of different lengths";
    // Written as a negation so that NaN is refused too.
    if (!(c.hourCap > 0)) return "an hour cap that is not positive";
    return {};
}

}  // namespace dusk
