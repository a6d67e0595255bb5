/*
 * Turns a stored day, month and year into a time point, pulling each into range.
 */
#include "core/text/DateFormat.h"

#include <algorithm>

namespace dusk {

DateTime DateFormat::Midnight() const {
    using namespace std::chrono;
    const int y = std::clamp(Year, 1, 9999);
    const unsigned m = static_cast<unsigned>(std::clamp(Month, 1, 12));
    const year_month ym{year{y}, month{m}};
    // The last day depends on the clamped year and month: 31 February 2024 becomes the 29th.
    const unsigned last = static_cast<unsigned>((ym / std::chrono::last).day());
    const unsigned d = static_cast<unsigned>(std::clamp(Day, 1, static_cast<int>(last)));
    return time_point_cast<Ticks>(sys_days{ym / std::chrono::day{d}});
}

}  // namespace dusk
