#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/FormatError.h"
#include "platform/text/NumberFormat.h"

namespace dusk::platform {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

void PrintTo(const DoubleCase& c, std::ostream* os) {
    *os << NumberFormat::ToText(c.value) << " \"" << c.format << "\"";
}

using TextCase = std::pair<double, std::string>;

class DefaultTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(DefaultTextTest, ShortestRoundTripWithExponentPastFifteenDigits) {
    EXPECT_EQ(NumberFormat::ToText(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DefaultTextTest,
    ::testing::Values(TextCase{0.0, "0"}, TextCase{-0.0, "-0"}, TextCase{0.1, "0.1"},
                      TextCase{0.1 + 0.2, "0.30000000000000004"},
                      TextCase{1.0 / 3, "0.3333333333333333"}, TextCase{-60.0, "-60"},
                      TextCase{1234.5, "1234.5"}, TextCase{1e14, "100000000000000"},
                      TextCase{123456789012345.0, "123456789012345"},
                      TextCase{1234567890123456.0, "1234567890123456"}, TextCase{1e15, "1E+15"},
                      TextCase{1e16, "1E+16"},
                      TextCase{123456789012345680.0, "1.2345678901234568E+17"},
                      TextCase{0.0001, "0.0001"}, TextCase{0.00001, "1E-05"},
                      TextCase{1.5e-5, "1.5E-05"}, TextCase{5e-324, "5E-324"},
                      TextCase{std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
                      TextCase{std::nan(""), "NaN"}, TextCase{-kInf, "-Infinity"}));

class EnUsFormatTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(EnUsFormatTest, MatchesTheCulture) {
    const DoubleCase& c = GetParam();
    EXPECT_EQ(NumberFormat::Format(c.value, c.format, NumberFormatInfo::EnUs()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Standard, EnUsFormatTest,
    ::testing::Values(DoubleCase{1234.5678, "N2", "1,234.57"}, DoubleCase{1234.5678, "N0", "1,235"},
                      DoubleCase{1e21, "N0", "1,000,000,000,000,000,000,000"},
                      DoubleCase{-5000, "N0", "-5,000"}, DoubleCase{9.999, "N2", "10.00"},
                      // Exact halves round away from zero...
                      DoubleCase{0.125, "N2", "0.13"}, DoubleCase{2.5, "N0", "3"},
                      DoubleCase{-2.5, "N0", "-3"}, DoubleCase{0.5, "N0", "1"},
                      DoubleCase{0.05, "N0", "0"},
                      // ...while the binary value decides the rest: 2.675 is 2.67499999...
                      DoubleCase{2.675, "N2", "2.67"}, DoubleCase{1.005, "N2", "1.00"},
                      DoubleCase{9.995, "N2", "9.99"}, DoubleCase{999.995, "N2", "1,000.00"},
                      // A negative value that rounds to zero keeps its sign.
                      DoubleCase{-0.001, "N2", "-0.00"}, DoubleCase{123456.789, "F1", "123456.8"},
                      DoubleCase{0.1234, "N", "0.12"}, DoubleCase{0.1234, "P2", "12.34%"},
                      DoubleCase{0.5, "P0", "50%"}, DoubleCase{12.3456, "P2", "1,234.56%"},
                      DoubleCase{-0.1234, "P2", "-12.34%"}, DoubleCase{0.125, "P0", "13%"},
                      DoubleCase{0.1234, "G", "0.1234"}, DoubleCase{123456, "G3", "1.23E+05"},
                      DoubleCase{1e-7, "g", "1e-07"}, DoubleCase{12345.6789, "R", "12345.6789"},
                      DoubleCase{std::nan(""), "N2", "NaN"}, DoubleCase{kInf, "N0", "\u221E"},
                      DoubleCase{-kInf, "P2", "-\u221E"}));

INSTANTIATE_TEST_SUITE_P(
    Custom, EnUsFormatTest,
    ::testing::Values(
        DoubleCase{0.1234, "0.00%", "12.34%"}, DoubleCase{0.5, "0%", "50%"},
        // Custom formats round the 15 leading digits: 1.005 becomes 1.00500000000000.
        DoubleCase{1.005, "0.00", "1.01"}, DoubleCase{0.125, "0.00", "0.13"},
        DoubleCase{2.5, "0", "3"}, DoubleCase{1234567.891, "#,##0.##", "1,234,567.89"},
        DoubleCase{5, "0.##", "5"}, DoubleCase{1, "0.#0", "1.00"}, DoubleCase{0, "#", ""},
        DoubleCase{0.4, "0", "0"}, DoubleCase{12.345, ".00", "12.35"},
        DoubleCase{1, "0,000", "0,001"}, DoubleCase{123456789, "0,,", "123"},
        DoubleCase{0.1234, "0.0\u2030", "123.4\u2030"}, DoubleCase{42, "'#'0", "#42"},
        DoubleCase{7, "\\#0", "#7"}, DoubleCase{1.5, "x0.0y", "x1.5y"},
        DoubleCase{-1.5, "0.0;(0.0)", "(1.5)"}, DoubleCase{0, "0.0;(0.0);zero", "zero"},
        DoubleCase{0, "0;(0);zero;ignored", "zero"}, DoubleCase{-0.001, "0.00", "-0.00"},
        // With a section of its own for negatives, a negative rounded to zero has no sign.
        DoubleCase{-0.01, "0.#;-0.#", "0"}));

TEST(NumberFormatTest, InvariantPercentHasASpaceAndSpelledInfinity) {
    EXPECT_EQ(NumberFormat::Format(0.1234, "P2"), "12.34 %");
    EXPECT_EQ(NumberFormat::Format(-0.5, "P0"), "-50 %");
    EXPECT_EQ(NumberFormat::Format(kInf, "N2"), "Infinity");
}

TEST(NumberFormatTest, Integers) {
    const auto& en = NumberFormatInfo::EnUs();
    EXPECT_EQ(NumberFormat::Format(255, "X2"), "FF");
    EXPECT_EQ(NumberFormat::Format(255, "x4"), "00ff");
    EXPECT_EQ(NumberFormat::Format(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(NumberFormat::Format(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(NumberFormat::Format(5, "D3"), "005");
    EXPECT_EQ(NumberFormat::Format(-5, "D3"), "-005");
    EXPECT_EQ(NumberFormat::Format(1234567, "N0", en), "1,234,567");
    EXPECT_EQ(NumberFormat::Format(1234567, "N2", en), "1,234,567.00");
    EXPECT_EQ(NumberFormat::Format(-42, "G"), "-42");
    EXPECT_EQ(NumberFormat::Format(42, ""), "42");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<int64_t>::min(), ""),
              "-9223372036854775808");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<uint64_t>::max(), "N0", en),
              "18,446,744,073,709,551,615");
    EXPECT_EQ(NumberFormat::Format(1234, "#,##0"), "1,234");
    // Whole numbers have no negative zero.
    EXPECT_EQ(NumberFormat::Format(-1, "0,,"), "0");
}

TEST(NumberFormatTest, UnknownFormatsAreErrors) {
    for (const char* format : {"C2", "Q", "E3", "D2", "X", "N1001"})
        EXPECT_THROW(NumberFormat::Format(1.5, format), FormatError) << format;
    EXPECT_THROW(NumberFormat::Format(1.5, "0.0E+0"), FormatError);
    EXPECT_THROW(NumberFormat::Format(15, "R"), FormatError);
    EXPECT_EQ(NumberFormat::Format(0.5, "N1000").size(), 1002u);
}

TEST(NumberFormatTest, RoundingHelpers) {
    EXPECT_EQ(NumberFormat::RoundToEven(2.5), 2);
    EXPECT_EQ(NumberFormat::RoundToEven(3.5), 4);
    EXPECT_EQ(NumberFormat::RoundToEven(0.125, 2), 0.12);
    EXPECT_EQ(NumberFormat::RoundToEven(-0.375, 2), -0.38);
    EXPECT_EQ(NumberFormat::RoundAwayFromZero(0.125, 2), 0.13);
    EXPECT_EQ(NumberFormat::RoundAwayFromZero(-2.5), -3);
    EXPECT_EQ(NumberFormat::RoundToEven(1e17 + 8, 2), 1e17 + 8);
    EXPECT_TRUE(std::isnan(NumberFormat::RoundToEven(std::nan(""), 2)));
    EXPECT_THROW(NumberFormat::RoundToEven(1, 16), std::out_of_range);
    EXPECT_THROW(NumberFormat::RoundAwayFromZero(1, -1), std::out_of_range);
}

// Whatever the format string, a text or a FormatError: never a crash or another error.
TEST(NumberFormatTest, ArbitraryFormatsGiveATextOrAFormatError) {
    const std::string pieces[] = {"0", "#",  ".", ",", "%", ";", "'",      "\"", "\\",
                                  "E", "e+", "N", "P", "X", "9", "\u2030", "x"};
    const double values[] = {0, -0.0, 1.5, -1234.5678, 1e300, 5e-324, -kInf, std::nan("")};
    std::mt19937 rng(5);
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1), length(0, 8);
    for (int n = 0; n < 5000; ++n) {
        std::string format;
        for (size_t k = length(rng); k > 0; --k) format += pieces[pick(rng)];
        for (double v : values) {
            try {
                NumberFormat::Format(v, format, NumberFormatInfo::EnUs());
                NumberFormat::Format(static_cast<int64_t>(n - 2500), format);
            } catch (const FormatError&) {
            }
        }
    }
}

}  // namespace
}  // namespace dusk::platform
