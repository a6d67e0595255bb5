#pragma once
// A fractional currency amount, as the economy passes income, stage rewards and battle gains
// around (CurrencyInt is the whole one a collection pays).
#include "core/types/CurrencyType.h"
#include "platform/Record.h"

namespace dusk {

struct CurrencyDouble {
    CurrencyType type = CurrencyType::Nether;
    double amount = 0;

    CurrencyDouble() = default;
    CurrencyDouble(CurrencyType type_, double amount_) : type(type_), amount(amount_) {}
    bool operator==(const CurrencyDouble&) const = default;
};
DUSK_RECORD(CurrencyDouble, "Quillmoss.Viri.CurrencyDouble", (), (type, amount))

}  // namespace dusk
