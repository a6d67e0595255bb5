/*
 * Dates the weekly reset and tells when seven days have passed since the last one.
 */
#include "liveops/WeeklyQuestService.h"

#include <chrono>

namespace dusk::quest {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;

// Wednesday 10:00 gives d = 3, so the date goes back two days, to Monday 04:00.
DateTime WeeklyQuestService::ResetTimeAt(DateTime utc) {
    const std::chrono::weekday d{floor<days>(utc - hours(4))};
    const int sinceSunday = static_cast<int>(d.c_encoding());
    return floor<days>(utc + days(1 - sinceSunday)) + hours(4);
}

DateTime WeeklyQuestService::NextResetTime() const { return LastReset() + days(7); }

bool WeeklyQuestService::ShouldReset() const {
    return DateTimeManager::UtcNow() - LastReset() >= days(7);
}

}  // namespace dusk::quest
