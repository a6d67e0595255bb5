#pragma once
// Number texts exactly as the game's reference runtime writes them: the standard formats "N",
// "F", "P", "G", "R" (and "D", "X" for integers) with an optional precision, the custom
// formats ("0.00%", "#,##0.##", sections split by ';'), and the default text form of a double
// (the shortest text that reads back as the same value, "1E+16" and "1.5E-05" past 15 digits
// or below 0.0001).
//
// Rounding: "N", "F" and "P" round the exact binary value to the nearest, halves away from
// zero; custom formats first take the 15 leading significant digits and then round those the
// same way. A negative value that rounds to zero keeps its sign ("-0.00").
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace dusk::platform {

// A culture's number conventions. Groups are always of three digits.
struct NumberFormatInfo {
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    int numberDecimalDigits = 2;
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\u2030";
    int percentDecimalDigits = 2;
    // 0 "n %", 1 "n%", 2 "%n", 3 "% n".
    int percentPositivePattern = 1;
    // 0 "-n %", 1 "-n%", 2 "-%n", 3 "%-n", 4 "%n-", 5 "n-%", 6 "n%-", 7 "-% n", 8 "n %-",
    // 9 "% n-", 10 "% -n", 11 "n- %".
    int percentNegativePattern = 1;
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "\u221E";
    std::string negativeInfinitySymbol = "-\u221E";

    // "en-US": "1,234.56", "12.34%", "-12.34%", infinity "∞".
    static const NumberFormatInfo& EnUs();
    // The invariant culture: as en-US but "12.34 %", "-12.34 %" and "Infinity".
    static const NumberFormatInfo& Invariant();
};

class NumberFormat {
  public:
    NumberFormat() = delete;

    // value.ToString(format, info). An empty format is "G". Throws FormatError for a format
    // letter it does not know, a precision above 1000 and scientific custom formats
    // ("0.0E+0").
    static std::string Format(double value, std::string_view format,
                              const NumberFormatInfo& info = NumberFormatInfo::Invariant());
    template <std::integral T>
    requires(!std::is_same_v<T, bool>) static std::string
        Format(T value, std::string_view format,
               const NumberFormatInfo& info = NumberFormatInfo::Invariant()) {
        using U = std::make_unsigned_t<T>;
        const bool negative = value < 0;
        const uint64_t magnitude =
            negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        return FormatInteger(magnitude, negative, static_cast<uint64_t>(static_cast<U>(value)),
                             sizeof(T), format, info);
    }

    // The default text form of a double (invariant culture): "0.1", "-0", "1E+16".
    static std::string ToText(double value);

    // The value rounded to `digits` decimals (0 to 15), halves to the even neighbour or away
    // from zero; values of 1E+16 or more and non-finite values come back unchanged. Throws
    // std::out_of_range for other digit counts.
    static double RoundToEven(double value, int digits = 0);
    static double RoundAwayFromZero(double value, int digits = 0);

  private:
    static std::string FormatInteger(uint64_t magnitude, bool negative, uint64_t bits, size_t width,
                                     std::string_view format, const NumberFormatInfo& info);
};

}  // namespace dusk::platform
