#pragma once
// Date and time-span texts with the invariant culture: custom patterns such as
// "MM/dd/yyyy HH:mm:ss" and "yyyyMMddHHmmss", and time-span patterns such as
// "dd\d\ hh\h\ mm\m".
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Values.h"

namespace dusk::platform {

class DateFormat {
  public:
    DateFormat() = delete;

    // The invariant culture's general pattern, what "G" and an empty format give.
    static constexpr std::string_view kGeneral = "MM/dd/yyyy HH:mm:ss";
    static constexpr int64_t kUnixEpochTicks = 621355968000000000;

    // t.ToString(format, invariant). Standard formats: "" and "G" (kGeneral), "g"
    // ("MM/dd/yyyy HH:mm"), "d" ("MM/dd/yyyy"), "D" ("dddd, dd MMMM yyyy"), "t" ("HH:mm"),
    // "T" ("HH:mm:ss"), "s" ("yyyy-MM-ddTHH:mm:ss"). Custom patterns: d dd ddd dddd, M MM MMM
    // MMMM, y yy yyy yyyy yyyyy, h hh H HH, m mm, s ss, f.. and F.. (up to 7), t tt, ':' '/',
    // quoted text, '\' escapes and '%' before a single specifier. Throws FormatError for
    // another standard letter, a time-zone specifier or a pattern element out of range.
    static std::string Format(const DateTime& t, std::string_view format);
    // The same for a clock time (UTC), converted to ticks since 0001-01-01.
    template <class D>
    static std::string Format(std::chrono::time_point<std::chrono::system_clock, D> t,
                              std::string_view format) {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
        const auto since1970 = std::chrono::floor<Ticks>(t.time_since_epoch()).count();
        return Format(DateTime{kUnixEpochTicks + since1970, DateTime::Kind::Utc}, format);
    }

    // t.ToString(format). Standard formats: "", "c", "t", "T" ("[-][d.]hh:mm:ss[.fffffff]"),
    // "g" ("[-][d:]h:mm:ss[.FFFFFFF]"), "G" ("[-]d:hh:mm:ss.fffffff"). Custom patterns: d to
    // dddddddd, h hh, m mm, s ss, f.. and F.. (up to 7), quoted text, '\' escapes and '%'
    // before a single specifier; any other character throws FormatError. Custom patterns write
    // the span's magnitude (no sign).
    static std::string Format(const TimeSpan& t, std::string_view format = "c");
};

}  // namespace dusk::platform
