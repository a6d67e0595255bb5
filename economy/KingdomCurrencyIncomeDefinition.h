#pragma once
// The daily rate curve of one currency in one kingdom.
#include <optional>

#include "core/types/CurrencyType.h"
#include "economy/CurrencyDouble.h"
#include "economy/KingdomState.h"
#include "platform/Record.h"

namespace dusk {

struct KingdomCurrencyIncomeDefinition {
    CurrencyType currency = CurrencyType::Nether;
    double startValue = 0;                    // daily amount once the rate starts
    double growthPerStage = 0;                // daily amount added per counted stage
    KingdomState unlocked;                    // where the rate starts
    std::optional<KingdomState> growthStart;  // first counted stage; absent: from `unlocked`
    std::optional<KingdomState> growthStop;   // last counted stage; absent: no end

    // The daily amount at a kingdom's progress, rounded to cents (halves to even).
    CurrencyDouble Value(const KingdomState& progress) const;
};
DUSK_RECORD(KingdomCurrencyIncomeDefinition, "Quillmoss.Viri.KingdomCurrencyIncomeDefinition", (),
            (currency, startValue, growthPerStage, unlocked, growthStart, growthStop))

}  // namespace dusk
