#pragma once
// Stand-in for the timed income modifier of the research records: the element type of the idle
// save's modifier list, which nothing creates or reads.
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

enum class IncomeBoostType : int32_t { Charge = 0 };
DUSK_ENUM(IncomeBoostType, "Quillmoss.Viri.IncomeBoostType", Charge)

struct IncomeModifier {
    double Modifier = 0;
    double Duration = 0;
    double PauseDuration = 0;
    platform::DateTime StartTime;
    IncomeBoostType Type = IncomeBoostType::Charge;
    bool operator==(const IncomeModifier&) const = default;
};
DUSK_RECORD(IncomeModifier, "Quillmoss.Viri.IncomeModifier", (),
            (Modifier, Duration, PauseDuration, StartTime, Type))

}  // namespace dusk
