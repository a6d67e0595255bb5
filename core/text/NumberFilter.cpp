/*
 * Turns raw numbers into display text with fixed number conventions and localized units. Amounts
 * split at 10: smaller ones go to the platform's number format, larger ones lose their fraction
 * and go to BigIntegerFormatter. Durations in seconds are converted to ticks, and the tick version
 * does the formatting for both.
 */
#include "core/text/NumberFilter.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/text/BigIntegerFormatter.h"
#include "platform/localization/Localization.h"
#include "platform/text/BigInteger.h"
#include "platform/text/NumberFormat.h"

namespace dusk {
namespace {

std::string Term(std::string_view term) {
    return platform::Localization::GetTranslation(term).value_or("");
}

}  // namespace

const platform::NumberFormatInfo& NumberFilter::nfi() { return platform::NumberFormatInfo::EnUs(); }

std::string NumberFilter::Format(double n, bool useDecimals) {
    // Not-a-number fails this comparison and is caught by the finite check below, before the
    // conversion to digits.
    if (n < 10) {
        // n * 10 % 10 != 0: not a whole number (for -infinity the remainder is NaN).
        const bool decimals = useDecimals && std::fmod(n * 10, 10) != 0;
        return platform::NumberFormat::Format(n, decimals ? "N2" : "N0", nfi());
    }
    // Not-a-number and +infinity have no whole part.
    if (!std::isfinite(n)) return platform::NumberFormat::Format(n, "N0", nfi());
    return BigIntegerFormatter::FormatNumberWithSuffixString(
        platform::BigIntegers::TruncatedDecimal(n), useDecimals);
}

std::string NumberFilter::Percent(double p, bool useDecimals) {
    return platform::NumberFormat::Format(p, useDecimals ? "P2" : "P0", nfi());
}

std::string NumberFilter::Duration(platform::TimeSpan t, int displayLimit) {
    constexpr int64_t kSecond = platform::DateTime::kTicksPerSecond;
    const int64_t days = t.ticks / (86400 * kSecond);
    // Each unit is the whole count less what the larger units hold: 93,784 seconds are 26 hours,
    // and 26 % 24 leaves 2 beside 1 day, then 3 minutes and 4 seconds.
    const int64_t hours = t.ticks / (3600 * kSecond) % 24;
    const int64_t minutes = t.ticks / (60 * kSecond) % 60;
    const int64_t seconds = t.ticks / kSecond % 60;
    const bool unlimited = displayLimit <= 0;
    // The parts are joined by single spaces, with none after the last one shown.
    std::string text;
    int shown = 0;
    const auto part = [&](int64_t amount, const char* term) {
        // A zero part is skipped without using up the limit: 1 day and 5 seconds with a limit of 2
        // show both. The calls run from the largest unit down, so the limit drops the smallest.
        if (amount < 1 || !(unlimited || shown < displayLimit)) return;
        if (shown > 0) text += ' ';
        text += std::to_string(amount) + Term(term);
        ++shown;
    };
    part(days, "Time/days_abbr");
    part(hours, "Time/hours_abbr");
    part(minutes, "Time/minutes_abbr");
    part(seconds, "Time/seconds_abbr");
    // Negative spans end here too, as none of their parts reaches 1; the limit plays no role.
    if (shown == 0)
        text = fmt::format("0{} 0{}", Term("Time/minutes_abbr"), Term("Time/seconds_abbr"));
    return text;
}

std::string NumberFilter::Duration(double d, int displayLimit) {
    constexpr int64_t kTicksPerMillisecond = 10'000;
    constexpr double kMaxMilliseconds =
        static_cast<double>(std::numeric_limits<int64_t>::max() / kTicksPerMillisecond);
    // Not-a-number would fail both range checks below and reach the integer cast, which has no
    // defined result for it.
    if (std::isnan(d)) d = 0;
    // The cast below cuts toward zero, so half a unit is added first: 1.2346 gives 1235.1, then
    // 1235 milliseconds.
    const double rounded = d * 1000 + (d >= 0 ? 0.5 : -0.5);
    int64_t ticks = 0;
    // The range is checked before the cast and the multiplication, as either could overflow;
    // infinities end at the limits as well.
    if (rounded >= kMaxMilliseconds)
        ticks = std::numeric_limits<int64_t>::max();
    else if (rounded <= -kMaxMilliseconds)
        ticks = std::numeric_limits<int64_t>::min();
    else
        ticks = static_cast<int64_t>(rounded) * kTicksPerMillisecond;
    return Duration(platform::TimeSpan{ticks}, displayLimit);
}

}  // namespace dusk
