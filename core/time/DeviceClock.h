#pragma once
// The device's calendar clock as the time manager falls back on it. The latest moment ever
// seen, network time included, is kept in the preferences ("latestTimeSeen"): a device clock
// set back never reads earlier than that, so hours and timed rewards are paid once whatever
// the device clock does. Network time is taken as it comes.
#include <functional>

#include "core/time/DateTimeManager.h"

namespace dusk::device_clock {

// The system clock unless a test puts its own. An empty function restores it; so does the
// process reset.
void Set(std::function<DateTime()> clock);
// The device's clock as it reads (UTC), moved back or forth as the player set it; what the
// features timed on the device clock as set read.
DateTime AsSet();
// The latest moment seen in any run (the epoch when none was kept).
DateTime LatestSeen();
// The device clock now, held at the latest moment seen when it was set back. Reading it keeps
// nothing: a device clock that runs ahead while network time is used must not become the
// latest moment.
DateTime Now();

}  // namespace dusk::device_clock
