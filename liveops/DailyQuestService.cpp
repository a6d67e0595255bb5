/*
 * Computes the daily period from the last reset: a reset at 04:00 on the 5th falls due at 04:00 on
 * the 6th.
 */
#include "liveops/DailyQuestService.h"

#include <chrono>

namespace dusk::quest {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;

DateTime DailyQuestService::ResetTimeAt(DateTime utc) { return floor<days>(utc) + hours(4); }

DateTime DailyQuestService::NextResetTime() const { return LastReset() + days(1); }

bool DailyQuestService::ShouldReset() const {
    return DateTimeManager::UtcNow() - LastReset() >= days(1);
}

}  // namespace dusk::quest
