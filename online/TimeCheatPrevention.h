#pragma once
// The session timer's source of the date and time: the device's clock, in UTC ticks.
#include <cstdint>

namespace dusk::idle_analytics {

class TimeCheatPrevention {
  public:
    virtual ~TimeCheatPrevention() = default;
    // 100-nanosecond ticks since 0001-01-01, UTC.
    virtual int64_t GetDateTimeUTC() const;
};

}  // namespace dusk::idle_analytics
