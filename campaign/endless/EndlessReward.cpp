/*
 * Derives a chest's end, remaining cooldown and price from saved timestamps and the given time, so
 * nothing has to count down.
 */
#include "campaign/endless/EndlessReward.h"

namespace dusk {

namespace {
DateTime FromSaved(const platform::DateTime& t) { return DateTimeManager::FromTicks(t.ticks); }
platform::DateTime ToSaved(DateTime t) {
    return {DateTimeManager::ToTicks(t), platform::DateTime::Kind::Utc};
}
Ticks Minutes(double m) {
    return std::chrono::duration_cast<Ticks>(std::chrono::duration<double, std::ratio<60>>(m));
}
}  // namespace

DateTime EndlessReward::UnlockTime() const {
    return FromSaved(UnlockStartTime) + Minutes(UnlockDuration);
}

Ticks EndlessReward::BoostTimeLeft(DateTime now, double adCooldownMinutes) const {
    return FromSaved(BoostTime) + Minutes(adCooldownMinutes) - now;
}

double EndlessReward::Cost(DateTime now) const {
    if (!Started() || UnlockDuration <= 0) return CostBase;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::minutes>(now - FromSaved(UnlockStartTime));
    // Only whole minutes count: with CostBase 100 and a 60 minute unlock, 15 minutes and 59
    // seconds still give 75.
    return CostBase * (1 - static_cast<double>(elapsed.count()) / UnlockDuration);
}

void EndlessReward::RemoveTime(double minutes, DateTime now) {
    // Moving the start back also lowers Cost: 30 minutes off a 120 minute unlock takes away a
    // quarter of CostBase.
    UnlockStartTime = ToSaved(FromSaved(UnlockStartTime) - Minutes(minutes));
    BoostTime = ToSaved(now);
}

}  // namespace dusk
