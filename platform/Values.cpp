#include "platform/Values.h"

#include <fmt/format.h>

#include "platform/FormatError.h"
#include "platform/detail/Traits.h"

namespace dusk::platform {

DateTime DateTime::FromBinary(int64_t raw) {
    auto bits = static_cast<uint64_t>(raw);
    auto ticks = static_cast<int64_t>(bits & 0x3fffffffffffffffULL);
    if (ticks > kMaxTicks) throw FormatError(fmt::format("date-time ticks {} out of range", ticks));
    uint64_t kind = bits >> 62;
    // Kind 3 is the formatter's local time inside a repeated daylight-saving hour.
    return {ticks, kind == 0 ? Kind::Unspecified : kind == 1 ? Kind::Utc : Kind::Local};
}

namespace {
__extension__ typedef unsigned __int128 U128;
constexpr U128 kMax96 = (U128(1) << 96) - 1;

U128 Magnitude(const Decimal& d) {
    return (U128(d.hi) << 64) | (U128(d.mid) << 32) | d.lo;
}
void SetMagnitude(Decimal& d, U128 m) {
    d.lo = static_cast<uint32_t>(m);
    d.mid = static_cast<uint32_t>(m >> 32);
    d.hi = static_cast<uint32_t>(m >> 64);
}
}  // namespace

Decimal Decimal::FromInt(int64_t v) {
    Decimal d;
    d.negative = v < 0;
    SetMagnitude(d, d.negative ? U128(-(v + 1)) + 1 : U128(v));
    return d;
}

Decimal Decimal::Parse(std::string_view text) {
    auto fail = [&] { throw FormatError(fmt::format("invalid decimal \"{}\"", text)); };
    std::string_view s = text;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    Decimal d;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        d.negative = s.front() == '-';
        s.remove_prefix(1);
    }
    U128 m = 0;
    bool digits = false, point = false;
    int scale = 0;
    for (char c : s) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') fail();
        digits = true;
        m = m * 10 + static_cast<unsigned>(c - '0');
        if (m > kMax96) fail();
        if (point && ++scale > 28) fail();
    }
    if (!digits) fail();
    SetMagnitude(d, m);
    d.scale = static_cast<uint8_t>(scale);
    return d;
}

std::string Decimal::ToString() const {
    U128 m = Magnitude(*this);
    char digits[40];  // 2^96 has 29 digits; at least scale + 1 are printed
    size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    } while (m);
    while (n <= scale) digits[n++] = '0';
    std::string out;
    out.reserve(n + 2);
    if (negative) out += '-';
    for (size_t i = n; i-- > 0;) {
        out += digits[i];
        if (i == scale && scale) out += '.';
    }
    return out;
}

double Decimal::ToDouble() const {
    double v = static_cast<double>(Magnitude(*this));
    for (int i = 0; i < scale; ++i) v /= 10;
    return negative ? -v : v;
}

namespace detail {
void AppendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}
}  // namespace detail

}  // namespace dusk::platform
