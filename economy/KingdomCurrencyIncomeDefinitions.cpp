/*
 * Looks up one currency's curve among a kingdom's definitions and evaluates it at a progress
 * point. The validation here bounds those same curves by their highest reachable amount, so no
 * progress needs to be tried.
 */
#include "economy/KingdomCurrencyIncomeDefinitions.h"

#include <cmath>

#include <fmt/format.h>

namespace dusk {

CurrencyDouble KingdomCurrencyIncomeDefinitions::Income(CurrencyType currency,
                                                        const KingdomState& state) const {
    for (const KingdomCurrencyIncomeDefinition& d : currencyDefinitions)
        if (d.currency == currency) return d.Value(state);
    return {currency, 0.0};
}

double KingdomCurrencyIncomeDefinitions::IncomeValue(CurrencyType currency,
                                                     const KingdomState& state) const {
    return Income(currency, state).amount;
}

std::string ValidationError(const KingdomCurrencyIncomeDefinitions& definitions) {
    // Every stage of every difficulty counted once: the most a curve can reach.
    constexpr double kMostCountedStages = 4 * 45;
    for (const KingdomCurrencyIncomeDefinition& d : definitions.currencyDefinitions) {
        // Start 100 and growth 10 give 100 + 10 * 180 = 1900, whatever narrower growth window the
        // curve has.
        const double most = d.startValue + d.growthPerStage * kMostCountedStages;
        // The bound is written as a negated comparison so that NaN fails it too; two finite fields
        // whose product overflows to infinity are also refused here.
        if (!std::isfinite(d.startValue) || !std::isfinite(d.growthPerStage) || d.startValue < 0 ||
            d.growthPerStage < 0 || !(most <= kMaxDailyIncome))
            return fmt::format(
                "the curve of currency {} (start {}, growth {}) is not a daily "
                "amount from 0 to {}",
                static_cast<int32_t>(d.currency), d.startValue, d.growthPerStage, kMaxDailyIncome);
    }
    return {};
}

}  // namespace dusk
