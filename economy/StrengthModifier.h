#pragma once
// A timed strength modifier of the research family; nothing in the game creates one.
#include "economy/IModifier.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

struct StrengthModifier : IModifier {
    DUSK_MODIFIER_MEMBERS

    StrengthModifier() = default;
    // Starts now, unpaused.
    StrengthModifier(double m, double d) : Modifier(m), Duration(d), StartTime(LocalNow()) {}
    bool operator==(const StrengthModifier&) const = default;
};
DUSK_RECORD(StrengthModifier, "Quillmoss.Viri.StrengthModifier", (),
            (Modifier, Duration, PauseDuration, StartTime))

}  // namespace dusk
