#pragma once
// One wallet balance. The manager and the record it saves share the same object, so a save
// written later carries the balance of that moment.
#include "platform/Record.h"

namespace dusk {

struct Currency {
    double Value = 0;

    Currency() = default;
    explicit Currency(double value) : Value(value) {}

    // Adding or charging never takes a balance below 0: charging more than is held leaves 0.
    Currency& operator+=(double amount) {
        Value = Value + amount > 0 ? Value + amount : 0;
        return *this;
    }
    Currency& operator-=(double amount) { return *this += -amount; }
    void Reset() { Value = 0; }

    bool operator==(const Currency&) const = default;
};
DUSK_RECORD(Currency, "Quillmoss.Viri.Currency", (), (Value))
DUSK_PROPERTIES(Currency, Value)

}  // namespace dusk
