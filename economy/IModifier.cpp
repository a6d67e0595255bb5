/*
 * Reads the local clock and decides, in whole ticks, when a modifier has expired.
 */
#include "economy/IModifier.h"

#include "platform/notify/LocalNotifications.h"

namespace dusk {

platform::DateTime IModifier::LocalNow() {
    return {platform::LocalNotifications::LocalNow(), platform::DateTime::Kind::Local};
}

bool IModifier::Expired(double duration, double pauseDuration, platform::DateTime start,
                        platform::DateTime now) {
    // Negated so that a NaN duration never expires either.
    if (!(duration > 0)) return false;
    const auto ticks = [](double s) {
        return static_cast<int64_t>(s * platform::DateTime::kTicksPerSecond);
    };
    // Duration 60 and pause 10 expire only after start + 70 seconds, not at it.
    return start.ticks + ticks(duration) < now.ticks - ticks(pauseDuration);
}

}  // namespace dusk
