#pragma once
// Currency amounts as the economy passes them around: fractional ones (income, stage rewards,
// battle gains) and whole ones (what a collection pays).
#include <cstdint>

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

struct CurrencyInt {
    CurrencyType type = CurrencyType::Nether;
    int32_t amount = 0;

    CurrencyInt() = default;
    CurrencyInt(CurrencyType type_, int32_t amount_) : type(type_), amount(amount_) {}
    bool operator==(const CurrencyInt&) const = default;
};
DUSK_RECORD(CurrencyInt, "Quillmoss.Viri.CurrencyInt", (), (type, amount))

}  // namespace dusk
