#include "platform/text/DateFormat.h"

#include <array>

#include <fmt/format.h>

#include "platform/FormatError.h"

namespace dusk::platform {
namespace {

constexpr int64_t kTicksPerSecond = DateTime::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = DateFormat::kUnixEpochTicks / kTicksPerDay;

constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

[[noreturn]] void Bad(std::string_view what, std::string_view format) {
    throw FormatError(std::string(what) + " in format \"" + std::string(format) + "\"");
}

size_t RunLength(std::string_view f, size_t i) {
    size_t n = 1;
    while (i + n < f.size() && f[i + n] == f[i]) ++n;
    return n;
}

void Pad(std::string& out, int64_t value, size_t digits) {
    fmt::format_to(std::back_inserter(out), "{:0{}}", value, digits);
}

// Appends the first `n` of the seven fraction digits; `trim` drops trailing zeros.
void Fraction(std::string& out, int64_t ticks, size_t n, bool trim) {
    std::string digits = fmt::format("{:07}", ticks % kTicksPerSecond).substr(0, n);
    if (trim)
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    out += digits;
}

// Reads a quoted literal starting at the quote; '\' escapes inside it.
size_t Quoted(std::string_view f, size_t i, std::string& out) {
    const char quote = f[i++];
    while (i < f.size() && f[i] != quote) {
        if (f[i] == '\\' && i + 1 < f.size()) ++i;
        out += f[i++];
    }
    if (i >= f.size()) Bad("unclosed quote", f);
    return i + 1;
}

// A quoted text, an escaped character or the '%' before a single specifier at i: appends the
// literal and gives the characters taken; 0 for anything else.
size_t Literal(std::string_view f, size_t i, std::string& out) {
    switch (f[i]) {
        case '\'':
        case '"':
            return Quoted(f, i, out) - i;
        case '%':
            if (i + 1 >= f.size() || f[i + 1] == '%') Bad("misplaced %", f);
            return 1;
        case '\\':
            if (i + 1 >= f.size()) Bad("trailing backslash", f);
            out += f[i + 1];
            return 2;
        default:
            return 0;
    }
}

std::string_view StandardDate(std::string_view f) {
    if (f.empty()) return DateFormat::kGeneral;
    if (f.size() != 1) return {};
    switch (f[0]) {
        case 'G':
            return DateFormat::kGeneral;
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        default:
            Bad("unknown standard date format", f);
    }
}

}  // namespace

std::string DateFormat::Format(const DateTime& t, std::string_view format) {
    if (t.ticks < 0 || t.ticks > DateTime::kMaxTicks) throw FormatError("date out of range");
    std::string_view f = format;
    if (std::string_view standard = StandardDate(format); !standard.empty()) f = standard;

    using namespace std::chrono;
    const sys_days day{days{t.ticks / kTicksPerDay - kEpochDays}};
    const year_month_day ymd{day};
    const int64_t year = static_cast<int>(ymd.year());
    const unsigned month = static_cast<unsigned>(ymd.month());
    const unsigned dom = static_cast<unsigned>(ymd.day());
    const unsigned dow = std::chrono::weekday{day}.c_encoding();
    const int64_t timeOfDay = t.ticks % kTicksPerDay;
    const int64_t hour = timeOfDay / (3600 * kTicksPerSecond);
    const int64_t minute = timeOfDay / (60 * kTicksPerSecond) % 60;
    const int64_t second = timeOfDay / kTicksPerSecond % 60;

    std::string out;
    for (size_t i = 0; i < f.size();) {
        if (const size_t taken = Literal(f, i, out)) {
            i += taken;
            continue;
        }
        const char c = f[i];
        size_t n = RunLength(f, i);
        switch (c) {
            case 'd':
                if (n <= 2)
                    Pad(out, dom, n);
                else
                    out += n == 3 ? std::string(kDayNames[dow]).substr(0, 3) : kDayNames[dow];
                break;
            case 'M':
                if (n <= 2)
                    Pad(out, month, n);
                else
                    out += n == 3 ? std::string(kMonthNames[month - 1]).substr(0, 3)
                                  : kMonthNames[month - 1];
                break;
            case 'y':
                if (n <= 2)
                    Pad(out, year % 100, n);
                else
                    Pad(out, year, n);
                break;
            case 'h':
                Pad(out, hour % 12 == 0 ? 12 : hour % 12, std::min<size_t>(n, 2));
                break;
            case 'H':
                Pad(out, hour, std::min<size_t>(n, 2));
                break;
            case 'm':
                Pad(out, minute, std::min<size_t>(n, 2));
                break;
            case 's':
                Pad(out, second, std::min<size_t>(n, 2));
                break;
            case 'f':
            case 'F': {
                if (n > 7) Bad("more than seven fraction digits", format);
                const size_t before = out.size();
                Fraction(out, t.ticks, n, c == 'F');
                // An empty trimmed fraction takes its point with it.
                if (c == 'F' && out.size() == before && !out.empty() && out.back() == '.')
                    out.pop_back();
                break;
            }
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'z':
            case 'K':
            case 'g':
                Bad("unsupported date specifier", format);
            default:
                out += c;
                n = 1;
                break;
        }
        i += n;
    }
    return out;
}

std::string DateFormat::Format(const TimeSpan& t, std::string_view format) {
    const bool negative = t.ticks < 0;
    const uint64_t ticks =
        negative ? 0 - static_cast<uint64_t>(t.ticks) : static_cast<uint64_t>(t.ticks);
    const uint64_t days = ticks / kTicksPerDay;
    const uint64_t hours = ticks / (3600 * kTicksPerSecond) % 24;
    const uint64_t minutes = ticks / (60 * kTicksPerSecond) % 60;
    const uint64_t seconds = ticks / kTicksPerSecond % 60;
    const auto fraction = static_cast<int64_t>(ticks % kTicksPerSecond);
    const char* sign = negative ? "-" : "";

    if (format.empty() || format == "c" || format == "t" || format == "T") {
        std::string out =
            fmt::format("{}{}{:02}:{:02}:{:02}", sign, days ? fmt::format("{}.", days) : "", hours,
                        minutes, seconds);
        if (fraction) fmt::format_to(std::back_inserter(out), ".{:07}", fraction);
        return out;
    }
    if (format == "g") {
        std::string out =
            fmt::format("{}{}{}:{:02}:{:02}", sign, days ? fmt::format("{}:", days) : "", hours,
                        minutes, seconds);
        if (fraction) {
            out += '.';
            Fraction(out, fraction, 7, true);
        }
        return out;
    }
    if (format == "G")
        return fmt::format("{}{}:{:02}:{:02}:{:02}.{:07}", sign, days, hours, minutes, seconds,
                           fraction);
    if (format.size() == 1 && format[0] != '%' && format[0] != '\\')
        Bad("unknown standard time-span format", format);

    std::string out;
    for (size_t i = 0; i < format.size();) {
        if (const size_t taken = Literal(format, i, out)) {
            i += taken;
            continue;
        }
        const char c = format[i];
        size_t n = RunLength(format, i);
        switch (c) {
            case 'd':
                if (n > 8) Bad("more than eight day digits", format);
                Pad(out, static_cast<int64_t>(days), n);
                break;
            case 'h':
            case 'm':
            case 's':
                if (n > 2) Bad("more than two digits", format);
                Pad(out, static_cast<int64_t>(c == 'h' ? hours : c == 'm' ? minutes : seconds), n);
                break;
            case 'f':
            case 'F':
                if (n > 7) Bad("more than seven fraction digits", format);
                Fraction(out, fraction, n, c == 'F');
                break;
            default:
                Bad("unescaped literal", format);
        }
        i += n;
    }
    return out;
}

}  // namespace dusk::platform
