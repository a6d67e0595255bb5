/*
 * Turns a cleared-stage count, or raw rates, into an income summary; souls and nether are clamped
 * to 32 bits while hearts stay a double.
 */
#include "campaign/kingdoms/KingdomIncome.h"

#include <cmath>
#include <limits>

namespace dusk {

namespace {
int32_t Saturate(double v) {
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    // NaN fails both range checks below and would reach the cast, where its conversion is
    // undefined.
    if (std::isnan(v)) return 0;
    if (v <= lo) return std::numeric_limits<int32_t>::min();
    if (v >= hi) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}
int32_t Saturate(int64_t v) { return Saturate(static_cast<double>(v)); }
}  // namespace

KingdomIncome KingdomIncome::FromRates(double hearts, double souls, double nether) {
    return {hearts, Saturate(souls), Saturate(nether)};
}

KingdomIncome KingdomIncomeConfig::Income(int32_t clearedStages) const {
    // With the default settings, 45 cleared stages give 0.1 + 0.45 = 0.55 hearts, and 44 give
    // none.
    const double hearts =
        clearedStages >= heartsMinCleared ? heartsBase + heartsGrowth * clearedStages : 0;
    const int64_t souls = int64_t{soulsBase} + int64_t{clearedStages} * soulsGrowth;
    const int64_t nether = int64_t{netherBase} + int64_t{clearedStages} * netherGrowth;
    return {hearts, Saturate(souls), Saturate(nether)};
}

}  // namespace dusk
