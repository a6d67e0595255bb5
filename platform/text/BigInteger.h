#pragma once
// Whole numbers of any size (Boost.Multiprecision), made from doubles the way the game's amounts
// need: the fraction is cut off towards zero, every digit of the whole part is kept.
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace dusk::platform {

using BigInteger = boost::multiprecision::cpp_int;

class BigIntegers {
  public:
    BigIntegers() = delete;

    // The whole part of `value`. Throws std::overflow_error for NaN and infinities, which have
    // no whole part.
    static BigInteger FromDouble(double value);
    // Decimal digits, with a leading '-' when negative.
    static std::string ToDecimal(const BigInteger& value);
    // ToDecimal(FromDouble(value)), without building a big integer when the value fits in 64
    // bits.
    static std::string TruncatedDecimal(double value);
};

}  // namespace dusk::platform
