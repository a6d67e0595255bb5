#pragma once
// A timed income modifier: the element type of the idle save's modifier list, which nothing
// creates or reads any more.
#include "economy/IModifier.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

enum class IncomeBoostType : int32_t { Charge = 0 };
DUSK_ENUM(IncomeBoostType, "Quillmoss.Viri.IncomeBoostType", Charge)

struct IncomeModifier : IModifier {
    DUSK_MODIFIER_MEMBERS
    IncomeBoostType Type = IncomeBoostType::Charge;

    IncomeModifier() = default;
    // Starts now, unpaused.
    IncomeModifier(double m, double d, IncomeBoostType t)
        : Modifier(m), Duration(d), StartTime(LocalNow()), Type(t) {}
    bool operator==(const IncomeModifier&) const = default;
};
DUSK_RECORD(IncomeModifier, "Quillmoss.Viri.IncomeModifier", (),
            (Modifier, Duration, PauseDuration, StartTime, Type))

}  // namespace dusk
