#include "platform/Json.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/detail/QuickJson.h"

namespace dusk::platform {

namespace detail {

std::string JsonKind(const nlohmann::ordered_json& j) {
    switch (j.type()) {
        case nlohmann::ordered_json::value_t::null:
            return "null";
        case nlohmann::ordered_json::value_t::boolean:
            return "a boolean";
        case nlohmann::ordered_json::value_t::string:
            return "a string";
        case nlohmann::ordered_json::value_t::array:
            return "an array";
        case nlohmann::ordered_json::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const nlohmann::ordered_json* FindKey(const nlohmann::ordered_json& object, std::string_view name) {
    if (auto it = object.find(name); it != object.end()) return &*it;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoreCase(it.key(), name)) return &*it;
    return nullptr;
}

namespace {

constexpr int64_t kTicksPerDay = 864'000'000'000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

const int64_t kEpochDays = DaysFromCivil(1, 1, 1);

std::string Fraction(int64_t ticks) {
    if (ticks == 0) return "";
    std::string f = fmt::format(".{:07}", ticks);
    while (f.back() == '0') f.pop_back();
    return f;
}

// Reads `n` digits at `pos`; -1 when they are not there.
int64_t Digits(std::string_view s, size_t& pos, size_t n) {
    if (pos + n > s.size()) return -1;
    int64_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        char c = s[pos + i];
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    pos += n;
    return v;
}

// ".fffffff" (one to seven digits) as ticks; 0 when absent.
int64_t ReadFraction(std::string_view s, size_t& pos, bool& ok) {
    if (pos >= s.size() || s[pos] != '.') return 0;
    ++pos;
    int64_t v = 0;
    size_t n = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        if (n < 7) v = v * 10 + (s[pos] - '0');
        ++n;
        ++pos;
    }
    if (n == 0) ok = false;
    for (; n < 7; ++n) v *= 10;
    return v;
}

// "hh:mm:ss[.fffffff]" at `pos` as ticks; -1 when it is not there.
int64_t ReadClock(std::string_view s, size_t& pos) {
    int64_t h = Digits(s, pos, 2);
    if (h < 0 || h > 23 || pos >= s.size() || s[pos++] != ':') return -1;
    int64_t m = Digits(s, pos, 2);
    if (m < 0 || m > 59 || pos >= s.size() || s[pos++] != ':') return -1;
    int64_t sec = Digits(s, pos, 2);
    if (sec < 0 || sec > 59) return -1;
    bool ok = true;
    int64_t frac = ReadFraction(s, pos, ok);
    if (!ok) return -1;
    return ((h * 60 + m) * 60 + sec) * DateTime::kTicksPerSecond + frac;
}

}  // namespace

std::string FormatDateTime(const DateTime& d) {
    int64_t days = d.ticks / kTicksPerDay, rest = d.ticks % kTicksPerDay;
    int64_t y;
    unsigned m, dd;
    CivilFromDays(days + kEpochDays, y, m, dd);
    int64_t secs = rest / DateTime::kTicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}", y, m, dd, secs / 3600,
                       secs / 60 % 60, secs % 60, Fraction(rest % DateTime::kTicksPerSecond),
                       d.kind == DateTime::Kind::Utc ? "Z" : "");
}

DateTime ParseDateTime(std::string_view s) {
    auto fail = [&]() -> DateTime { JsonFail("invalid date \"" + std::string(s) + "\""); };
    size_t pos = 0;
    int64_t y = Digits(s, pos, 4);
    if (y < 1 || pos >= s.size() || s[pos++] != '-') return fail();
    int64_t mo = Digits(s, pos, 2);
    if (mo < 1 || mo > 12 || pos >= s.size() || s[pos++] != '-') return fail();
    int64_t d = Digits(s, pos, 2);
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d < 1 || d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap)) return fail();
    int64_t ticks =
        (DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) - kEpochDays) *
        kTicksPerDay;
    DateTime::Kind kind = DateTime::Kind::Unspecified;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        ++pos;
        int64_t clock = ReadClock(s, pos);
        if (clock < 0) return fail();
        ticks += clock;
        if (pos < s.size() && s[pos] == 'Z') {
            kind = DateTime::Kind::Utc;
            ++pos;
        } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
            int sign = s[pos++] == '+' ? 1 : -1;
            int64_t oh = Digits(s, pos, 2);
            if (oh < 0 || oh > 14 || pos >= s.size() || s[pos++] != ':') return fail();
            int64_t om = Digits(s, pos, 2);
            if (om < 0 || om > 59) return fail();
            ticks -= sign * (oh * 60 + om) * 60 * DateTime::kTicksPerSecond;
            kind = DateTime::Kind::Utc;
        }
    }
    if (pos != s.size() || ticks < 0 || ticks > DateTime::kMaxTicks) return fail();
    return {ticks, kind};
}

std::string FormatTimeSpan(const TimeSpan& t) {
    uint64_t ticks =
        t.ticks < 0 ? 0 - static_cast<uint64_t>(t.ticks) : static_cast<uint64_t>(t.ticks);
    uint64_t secs = ticks / DateTime::kTicksPerSecond;
    uint64_t days = secs / 86400;
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", t.ticks < 0 ? "-" : "",
                       days ? fmt::format("{}.", days) : "", secs / 3600 % 24, secs / 60 % 60,
                       secs % 60,
                       Fraction(static_cast<int64_t>(ticks % DateTime::kTicksPerSecond)));
}

TimeSpan ParseTimeSpan(std::string_view s) {
    auto fail = [&]() -> TimeSpan { JsonFail("invalid time span \"" + std::string(s) + "\""); };
    size_t pos = 0;
    bool negative = pos < s.size() && s[pos] == '-';
    if (negative) ++pos;
    int64_t days = 0;
    size_t dot = s.find('.', pos), colon = s.find(':', pos);
    if (dot != std::string_view::npos && dot < colon) {
        auto r = std::from_chars(s.data() + pos, s.data() + dot, days);
        if (r.ec != std::errc() || r.ptr != s.data() + dot || days > 10675199) return fail();
        pos = dot + 1;
    }
    int64_t clock = ReadClock(s, pos);
    if (clock < 0 || pos != s.size()) return fail();
    int64_t ticks = days * 24 * 3600 * DateTime::kTicksPerSecond + clock;
    return {negative ? -ticks : ticks};
}

char16_t ParseChar(std::string_view s) {
    auto u = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() == 1 && u(0) < 0x80) return static_cast<char16_t>(u(0));
    if (s.size() == 2 && (u(0) & 0xe0) == 0xc0 && (u(1) & 0xc0) == 0x80)
        return static_cast<char16_t>(((u(0) & 0x1f) << 6) | (u(1) & 0x3f));
    if (s.size() == 3 && (u(0) & 0xf0) == 0xe0 && (u(1) & 0xc0) == 0x80 && (u(2) & 0xc0) == 0x80)
        return static_cast<char16_t>(((u(0) & 0x0f) << 12) | ((u(1) & 0x3f) << 6) | (u(2) & 0x3f));
    JsonFail("expected one character, found \"" + std::string(s) + "\"");
}

std::string FormatChar(char16_t c) {
    std::string s;
    AppendUtf8(s, c);
    return s;
}

Decimal DecimalFromJson(const nlohmann::ordered_json& j) {
    try {
        if (j.is_string()) return Decimal::Parse(j.get_ref<const std::string&>());
        if (j.is_number_integer() && !j.is_number_unsigned())
            return Decimal::FromInt(j.get<int64_t>());
        if (j.is_number()) {
            // Fixed notation with enough places, trimmed, keeps what the text meant.
            std::string s = fmt::format("{:.12f}", j.get<double>());
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
            return Decimal::Parse(s);
        }
    } catch (const FormatError& e) {
        JsonFail(e.what());
    }
    JsonFail("expected a number, found " + JsonKind(j));
}

Object ObjectFromJson(const nlohmann::ordered_json& j, JsonContext& c) {
    switch (j.type()) {
        case nlohmann::ordered_json::value_t::null:
            return {};
        case nlohmann::ordered_json::value_t::boolean:
            return Object(j.get<bool>());
        case nlohmann::ordered_json::value_t::string:
            return Object(j.get<std::string>());
        case nlohmann::ordered_json::value_t::number_float:
            return Object(j.get<double>());
        case nlohmann::ordered_json::value_t::number_integer:
        case nlohmann::ordered_json::value_t::number_unsigned: {
            if (j.is_number_unsigned() && j.get<uint64_t>() > INT64_MAX)
                return Object(j.get<uint64_t>());
            auto i = j.get<int64_t>();
            if (i >= INT32_MIN && i <= INT32_MAX) return Object(static_cast<int32_t>(i));
            return Object(i);
        }
        case nlohmann::ordered_json::value_t::object: {
            auto it = j.find("$type");
            if (it == j.end() || !it->is_string()) JsonFail("an object value needs its \"$type\"");
            const auto& name = it->get_ref<const std::string&>();
            const ObjectOps* ops = nrbf::FindRegistered(name, kGameLibrary);
            if (!ops) JsonFail("unknown class " + name);
            std::shared_ptr<void> p = ops->make();
            ops->fromJson(j, p.get(), c);
            return Object::FromRaw(std::move(p), *ops);
        }
        default:
            JsonFail("an array cannot be an object value");
    }
}

}  // namespace detail

namespace json::detail {

nlohmann::ordered_json Parse(std::string_view text) {
    if (nlohmann::ordered_json quick; engine::detail::QuickParseJson(text, quick)) return quick;
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& e) {
        throw FormatError(fmt::format("JSON: malformed text at byte {}", e.byte));
    } catch (const nlohmann::ordered_json::exception&) {
        throw FormatError("JSON: a number beyond what a number can hold");
    }
}

void Rethrow(const platform::detail::PathError& e) {
    std::string path = platform::detail::JoinPath(e.path);
    throw FormatError(fmt::format("JSON: {}{}{}", path, path.empty() ? "" : ": ", e.message));
}

std::string Dump(const nlohmann::ordered_json& j, bool indented) {
    return j.dump(indented ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace json::detail

}  // namespace dusk::platform
