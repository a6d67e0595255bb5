#pragma once
// A whole currency amount, as a collection pays it.
#include <cstdint>

#include "core/types/CurrencyType.h"
#include "platform/Record.h"

namespace dusk {

struct CurrencyInt {
    CurrencyType type = CurrencyType::Nether;
    int32_t amount = 0;

    CurrencyInt() = default;
    CurrencyInt(CurrencyType type_, int32_t amount_) : type(type_), amount(amount_) {}
    bool operator==(const CurrencyInt&) const = default;
};
DUSK_RECORD(CurrencyInt, "Quillmoss.Viri.CurrencyInt", (), (type, amount))

}  // namespace dusk
