#include "platform/text/BigInteger.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace dusk::platform {

BigInteger BigIntegers::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::overflow_error("no whole number for a non-finite value");
    const double whole = std::trunc(value);
    if (whole == 0) return 0;
    int e2 = 0;
    const double m = std::frexp(std::fabs(whole), &e2);
    // |whole| = mantissa * 2^(e2 - 53), the mantissa a 53-bit integer.
    BigInteger result = static_cast<uint64_t>(std::ldexp(m, 53));
    const int shift = e2 - 53;
    if (shift > 0)
        result <<= shift;
    else if (shift < 0)
        result >>= -shift;  // exact: the value is whole
    return whole < 0 ? BigInteger(-result) : result;
}

std::string BigIntegers::ToDecimal(const BigInteger& value) { return value.str(); }

std::string BigIntegers::TruncatedDecimal(double value) {
    if (!std::isfinite(value)) throw std::overflow_error("no whole number for a non-finite value");
    const double whole = std::trunc(value);
    // Below 2^63 the value converts to a 64-bit integer exactly; above 2^53 every double is
    // whole, and its fixed text without decimals is exact.
    if (std::fabs(whole) < 9223372036854775808.0) {
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(whole));
        return std::string(buf, r.ptr);
    }
    char buf[320];
    auto r = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
}

}  // namespace dusk::platform
