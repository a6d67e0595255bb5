#pragma once
// The older rate record of the idle income; read by nothing.
#include "core/types/CurrencyType.h"
#include "platform/Record.h"

namespace dusk {

struct IncomeDefinition {
    CurrencyType currency = CurrencyType::Nether;
    double baseIncome = 0;
    double growth = 0;
};
DUSK_RECORD(IncomeDefinition, "Quillmoss.Viri.IncomeDefinition", (), (currency, baseIncome, growth))

}  // namespace dusk
