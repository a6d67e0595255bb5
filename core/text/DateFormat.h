#pragma once
// A calendar date as the unit data writes it (day, month, year): the release date of a unit kind.
#include <cstdint>

#include "core/time/DateTimeManager.h"
#include "platform/Record.h"

namespace dusk {

struct DateFormat {
    int32_t Day = 1;
    int32_t Month = 1;
    int32_t Year = 1;

    // Midnight at the start of the date. A date the calendar does not hold (month 13, day 0,
    // year 0) gives the nearest day it does, so a bad remote date never fails a build.
    DateTime Midnight() const;
    bool operator==(const DateFormat&) const = default;
};
DUSK_RECORD(DateFormat, "DateFormat", (), (Day, Month, Year))

}  // namespace dusk
