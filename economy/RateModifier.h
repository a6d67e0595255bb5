#pragma once
// A timed rate modifier of the research family; nothing in the game creates one.
#include "economy/IModifier.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

struct RateModifier : IModifier {
    DUSK_MODIFIER_MEMBERS

    RateModifier() = default;
    // Starts now, unpaused.
    RateModifier(double m, double d) : Modifier(m), Duration(d), StartTime(LocalNow()) {}
    bool operator==(const RateModifier&) const = default;
};
DUSK_RECORD(RateModifier, "Quillmoss.Viri.RateModifier", (),
            (Modifier, Duration, PauseDuration, StartTime))

}  // namespace dusk
