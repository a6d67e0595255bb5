#include "economy/KingdomCurrencyIncomeDefinitions.h"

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

}  // namespace dusk
