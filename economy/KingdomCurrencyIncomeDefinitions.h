#pragma once
// The daily rate curves of one kingdom, one per currency.
#include <string>
#include <vector>

#include "core/types/CurrencyType.h"
#include "economy/CurrencyDouble.h"
#include "economy/KingdomCurrencyIncomeDefinition.h"
#include "economy/KingdomState.h"
#include "platform/Record.h"

namespace dusk {

struct KingdomCurrencyIncomeDefinitions {
    std::vector<KingdomCurrencyIncomeDefinition> currencyDefinitions;

    // The first definition of the currency gives the amount; none gives 0.
    CurrencyDouble Income(CurrencyType currency, const KingdomState& state) const;
    double IncomeValue(CurrencyType currency, const KingdomState& state) const;
};
DUSK_RECORD(KingdomCurrencyIncomeDefinitions, "Quillmoss.Viri.KingdomCurrencyIncomeDefinitions", (),
            (currencyDefinitions))

// A remote curve whose amounts are not finite, negative or beyond kMaxDailyIncome would write
// nonsense into "income.save"; the asset refuses it.
inline constexpr double kMaxDailyIncome = 1e12;
std::string ValidationError(const KingdomCurrencyIncomeDefinitions& definitions);

}  // namespace dusk
