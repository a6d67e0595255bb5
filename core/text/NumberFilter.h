#pragma once
// The display forms of amounts, percentages and remaining times. The unit abbreviations and the
// magnitude suffixes are localization terms.
#include <string>

#include "platform/Values.h"

namespace dusk::platform {
struct NumberFormatInfo;
}

namespace dusk {

class NumberFilter {
  public:
    NumberFilter() = delete;

    // The number conventions of "en-US".
    static const platform::NumberFormatInfo& nfi();

    // Below 10 (every negative amount too): "N2" when `useDecimals` and the amount is not
    // whole, else "N0" ("3", "3.50", "-5,000"). From 10 on: the whole part shortened with a
    // suffix ("10", "1.23K", "1aa"). Not-a-number gives "NaN", infinities "∞" and "-∞".
    static std::string Format(double n, bool useDecimals = true);
    // "P2", or "P0" without decimals: 0.1234 gives "12.34%".
    static std::string Percent(double p, bool useDecimals = true);
    // Up to four parts "1d 2h 3m 4s"; `displayLimit` > 0 caps the parts after the days. A span
    // under one second or negative gives "0m 0s".
    static std::string Duration(platform::TimeSpan t, int displayLimit = 0);
    // The same for seconds, to the nearest millisecond (halves away from zero). Not-a-number
    // counts as no time; beyond the longest span (about 29,000 years) the longest span.
    static std::string Duration(double d, int displayLimit = 0);
};

}  // namespace dusk
