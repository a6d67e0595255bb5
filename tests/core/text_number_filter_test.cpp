/*
 * Checks how amounts, percentages, durations and checksums become text. Large numbers are
 * shortened with a suffix looked up by its count of thousands, in a table that BigIntegerFormatter
 * shares between calls and extends only when a number needs it. Suffixes and time units come from
 * the localization terms, so one test loads its own terms and switches the language. The tests on
 * table size depend on the order of their calls, because a single large number makes the table
 * grow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "core/text/BigIntegerFormatter.h"
#include "core/text/NumberFilter.h"
#include "core/text/StringFilter.h"
#include "platform/localization/Localization.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

using platform::TimeSpan;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int64_t kSecond = platform::DateTime::kTicksPerSecond;

// The shipped English terms: K, M, B, T; d, h, m, s; each letter sequence its own text.
class NumberFilterTest : public test::EngineTest {};

// One call of Format: the amount, the decimals flag passed with it and the exact text expected.
struct FormatCase {
    double n;
    bool useDecimals;
    const char* expected;
};

// Below 10 a fraction is rounded to two decimals, so 0.125, which is exact in binary, gives 0.13.
// From 10 up digits are cut instead: 10.9 gives 10 and 1999 gives 1.99K, so a player is not shown
// more than they own. Negative amounts get digit grouping and no suffix.
TEST_F(NumberFilterTest, FormatAcrossEverySuffixBoundary) {
    // The suffix index is the number of whole thousands steps. 2^100 is about 1.2676e30, ten
    // steps, and index 10 is "af" because "aa" sits at 5. The largest double is about 179.76e306,
    // 102 steps, which is "bbt".
    const FormatCase cases[] = {
        {0, true, "0"},
        {3, true, "3"},
        {3.5, true, "3.50"},
        {3.05, true, "3.05"},
        {9.99, true, "9.99"},
        {3.5, false, "4"},
        {0.125, true, "0.13"},
        {-2.5, true, "-2.50"},
        {-5000, true, "-5,000"},
        {-1234.5, true, "-1,234.50"},
        {10, true, "10"},
        {10.9, true, "10"},
        {999.99, true, "999"},
        {1000, true, "1K"},
        {1234, true, "1.23K"},
        {1999, true, "1.99K"},
        {10000, true, "10K"},
        {12345, true, "12.34K"},
        {123456, true, "123.45K"},
        {999999, true, "999.99K"},
        {1000000, true, "1M"},
        {1234567, true, "1.23M"},
        {1e9, true, "1B"},
        {999999999999, true, "999.99B"},
        {1.5e12, true, "1.5T"},
        {999.999e12, true, "999.99T"},
        {1e15, true, "1aa"},
        {1e18, true, "1ab"},
        {1e21, true, "1ac"},
        {std::ldexp(1.0, 100), true, "1.26af"},
        // The whole part is exact: the double nearest 10^90 lies just below it.
        {1e90, true, "999.99ay"},
        {1e93, true, "1aaa"},
        {1e171, true, "999.99aaz"},
        {1e174, true, "1bb"},
        {std::numeric_limits<double>::max(), true, "179.76bbt"},
        {std::numeric_limits<double>::max(), false, "179.76bbt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFilter::Format(c.n, c.useDecimals), c.expected) << c.n;
}

TEST_F(NumberFilterTest, NonFiniteAmountsHaveATextOfTheirOwn) {
    EXPECT_EQ(NumberFilter::Format(std::nan("")), "NaN");
    EXPECT_EQ(NumberFilter::Format(kInf), "\u221E");
    EXPECT_EQ(NumberFilter::Format(-kInf), "-\u221E");
    EXPECT_EQ(NumberFilter::Percent(std::nan("")), "NaN");
    // NaN and negative infinity fall back to the zero text, while positive infinity is held at the
    // largest 64-bit tick count: 922,337,203,685 whole seconds, or 10,675,199 days and 10,085
    // seconds, which are 2h 48m 5s.
    EXPECT_EQ(NumberFilter::Duration(std::nan("")), "0m 0s");
    EXPECT_EQ(NumberFilter::Duration(kInf), "10675199d 2h 48m 5s");
    EXPECT_EQ(NumberFilter::Duration(-kInf), "0m 0s");
}

TEST_F(NumberFilterTest, SmallNumbersNeverBuildTheGeneratedSuffixes) {
    // This amount still ends in T, the last of the five built-in entries, so the table must not
    // have grown. The check needs a table that no earlier call has extended.
    NumberFilter::Format(999.99e12);
    EXPECT_EQ(BigIntegerFormatter::suffixes->size(), 5u);
    // 1e15 needs index 5, the first generated one, and a whole pass is added at once: 26 letters
    // times 52 entries plus the first 5 make 1357.
    NumberFilter::Format(1e15);
    EXPECT_EQ(BigIntegerFormatter::suffixes->size(), 1357u);
    EXPECT_EQ(*BigIntegerFormatter::suffixesCounterForGeneration, 2);
}

// The ratio is multiplied by 100 and keeps two decimals even for zero, unlike Format. Large values
// are grouped and get no suffix, so 12.3456 reads 1,234.56%.
TEST_F(NumberFilterTest, Percent) {
    EXPECT_EQ(NumberFilter::Percent(0.1234), "12.34%");
    EXPECT_EQ(NumberFilter::Percent(0.5, false), "50%");
    EXPECT_EQ(NumberFilter::Percent(12.3456), "1,234.56%");
    EXPECT_EQ(NumberFilter::Percent(-0.1234), "-12.34%");
    EXPECT_EQ(NumberFilter::Percent(0), "0.00%");
}

// Builds a span in ticks, 10,000 to the millisecond. Parts may be negative or exceed their usual
// range, since they are simply summed: minus five minutes gives minus 300 seconds.
TimeSpan Span(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t ms = 0) {
    return TimeSpan{(((days * 24 + hours) * 60 + minutes) * 60 + seconds) * kSecond + ms * 10'000};
}

struct DurationCase {
    const char* name;
    TimeSpan span;
    int displayLimit;
    const char* expected;
};

// GoogleTest finds this by argument lookup and prints the case name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from the GoogleTest base, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class NumberFilterDuration : public NumberFilterTest,
                             public ::testing::WithParamInterface<DurationCase> {};

// The parts shown are joined by one space each, and nothing trails the last one, also when a
// later part is zero or held back by the limit.
TEST_P(NumberFilterDuration, ShowsItsPartsWithoutATrailingSpace) {
    EXPECT_EQ(NumberFilter::Duration(GetParam().span, GetParam().displayLimit),
              GetParam().expected);
}

// A limit of zero or less shows all parts. Zero parts are skipped and do not use up the limit, so
// 2h 0m 5s with limit 2 gives "2h 5s". Spans below one second and negative ones share the text "0m
// 0s".
INSTANTIATE_TEST_SUITE_P(
    Spans, NumberFilterDuration,
    ::testing::Values(DurationCase{"AllParts", Span(1, 2, 3, 4), 0, "1d 2h 3m 4s"},
                      DurationCase{"LimitTwo", Span(1, 2, 3, 4), 2, "1d 2h"},
                      DurationCase{"LimitOne", Span(1, 2, 3, 4), 1, "1d"},
                      DurationCase{"NegativeLimitIsNone", Span(1, 2, 3, 4), -1, "1d 2h 3m 4s"},
                      DurationCase{"ZeroMinutesSkipped", Span(0, 2, 0, 5), 2, "2h 5s"},
                      DurationCase{"SecondsOnly", Span(0, 0, 0, 5), 0, "5s"},
                      DurationCase{"Zero", Span(0, 0, 0, 0), 0, "0m 0s"},
                      DurationCase{"BelowASecond", Span(0, 0, 0, 0, 500), 0, "0m 0s"},
                      DurationCase{"Negative", Span(0, 0, -5, 0), 0, "0m 0s"},
                      DurationCase{"HoursThenZeros", Span(0, 3, 0, 0), 0, "3h"},
                      DurationCase{"AnHour", Span(0, 1, 0, 0), 0, "1h"},
                      DurationCase{"LastPartZero", Span(0, 21, 30, 0), 0, "21h 30m"},
                      DurationCase{"DaysNeverHeldBack", Span(12345, 0, 1, 0), 1, "12345d"},
                      DurationCase{"DaysAndZeroHours", Span(2, 0, 0, 0), 0, "2d"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(NumberFilterTest, DurationOfSeconds) {
    // The held-back part is dropped, not rounded in: 90 seconds give 1m, not 2m.
    EXPECT_EQ(NumberFilter::Duration(90.0, 1), "1m");
    EXPECT_EQ(NumberFilter::Duration(90.0), "1m 30s");
    // To the nearest millisecond, halves away from zero.
    EXPECT_EQ(NumberFilter::Duration(0.9995), "1s");
    EXPECT_EQ(NumberFilter::Duration(0.9994), "0m 0s");
    EXPECT_EQ(NumberFilter::Duration(-3.0), "0m 0s");
    EXPECT_EQ(NumberFilter::Duration(3 * 3600.0 + 59 * 60, 3), "3h 59m");
}

TEST_F(NumberFilterTest, UnitsFollowTheLanguage) {
    // Only days and thousands have a German text here. Hours and minutes fall back to English, and
    // seconds have no term at all, so the 4 below stands without a unit.
    platform::Localization::LoadTerms(R"({
      "languages": [{"name": "English", "code": "en"}, {"name": "Deutsch", "code": "de"}],
      "terms": {"Time/days_abbr": ["d", "T"], "Time/hours_abbr": ["h"],
                "Time/minutes_abbr": ["m"], "Numbers/thousand_abbr": ["K", " Tsd."]}})");
    platform::Localization::SetCurrentLanguage("Deutsch");
    EXPECT_EQ(NumberFilter::Duration(Span(1, 2, 3, 4)), "1T 2h 3m 4");
    // The space comes from the term itself; the formatter puts none between number and suffix.
    EXPECT_EQ(NumberFilter::Format(1500), "1.5 Tsd.");
    // A suffix term without a text appends nothing.
    EXPECT_EQ(NumberFilter::Format(2e6), "2");
}

TEST_F(NumberFilterTest, SuffixStrings) {
    EXPECT_EQ(BigIntegerFormatter::FormatNumberWithSuffixString("999"), "999");
    EXPECT_EQ(BigIntegerFormatter::FormatNumberWithSuffixString(""), "");
    EXPECT_EQ(BigIntegerFormatter::FormatNumberWithSuffixString("1000"), "1K");
    // 1.005 is cut to two decimals and the trailing zeros go, leaving 1K, while 1050 keeps its
    // 1.05.
    EXPECT_EQ(BigIntegerFormatter::FormatNumberWithSuffixString("1005"), "1K");
    EXPECT_EQ(BigIntegerFormatter::FormatNumberWithSuffixString("1050"), "1.05K");
    EXPECT_EQ(BigIntegerFormatter::FormatNumberWithSuffixString("100500"), "100.5K");
    // A negative number keeps its sign before the shortened magnitude.
    EXPECT_EQ(BigIntegerFormatter::FormatNumberWithSuffixString("-500000"), "-500K");
    EXPECT_EQ(BigIntegerFormatter::FormatWithSuffix(platform::BigInteger(-1234)), "-1.23K");
    EXPECT_EQ(BigIntegerFormatter::FormatWithSuffix(platform::BigInteger(1234567)), "1.23M");
    // The mantissa is cut to three decimals, not rounded, and unlike the suffix form it keeps its
    // zeros, as in 1.000e3. Numbers below 1000 stay plain.
    EXPECT_EQ(BigIntegerFormatter::FormatNumberScientificString("123456"), "1.234e5");
    EXPECT_EQ(BigIntegerFormatter::FormatNumberScientificString("1000"), "1.000e3");
    EXPECT_EQ(BigIntegerFormatter::FormatNumberScientificString("999"), "999");
    EXPECT_EQ(BigIntegerFormatter::FormatNumberScientificString("123456", false), "1e5");
    EXPECT_EQ(BigIntegerFormatter::FormatScientific(platform::BigInteger(987654321)), "9.876e8");
}

TEST_F(NumberFilterTest, TheSuffixTable) {
    EXPECT_EQ(BigIntegerFormatter::GetSuffixForNumber(0), "");
    EXPECT_EQ(BigIntegerFormatter::GetSuffixForNumber(4), "T");
    EXPECT_EQ(BigIntegerFormatter::GetSuffixForNumber(-1), "");
    // The entries sit on both sides of each change of pattern: a letter owns 52 places, 26 with
    // the letter once and 26 with it doubled, so "b" starts at 57 and "c" at 109.
    const std::pair<int, const char*> entries[] = {
        {5, "aa"},  {6, "ab"},   {30, "az"},   {31, "aaa"}, {56, "aaz"},  {57, "ba"},
        {82, "bz"}, {83, "bba"}, {108, "bbz"}, {109, "ca"}, {1356, "zzz"}};
    for (const auto& [index, suffix] : entries)
        EXPECT_EQ(BigIntegerFormatter::GetSuffixForNumber(index), suffix) << index;
    // The general rule, for every index of the first pass.
    const auto& table = *BigIntegerFormatter::suffixes;
    // For index 83, k is 78, which gives the letter b and r = 26, so the expected text is "bba".
    // The lookups above have already built the table, so these indexes exist.
    for (int i = 5; i <= 1356; ++i) {
        const int k = i - 5, r = k % 52;
        const char x = static_cast<char>('a' + k / 52);
        const std::string expected = r < 26 ? std::string{x, static_cast<char>('a' + r)}
                                            : std::string{x, x, static_cast<char>('a' + r - 26)};
        ASSERT_EQ(table[static_cast<size_t>(i)], expected) << i;
    }
    // A second pass appends prefixes of one to three letters.
    std::vector<std::string> list = *BigIntegerFormatter::suffixes;
    // The pass runs on a copy, so its new entries do not land in the shared table.
    BigIntegerFormatter::FillSuffixesList(list, 1357);
    // Each of the 26 letters now has three prefix lengths with 26 endings each, 2028 new entries.
    // The pass starts over at one letter, so "aa" occurs twice, at 5 and at 1357.
    EXPECT_EQ(list.size(), 1357u + 26 * 3 * 26);
    EXPECT_EQ(list[1357], "aa");
    EXPECT_EQ(list[1357 + 52], "aaaa");
    EXPECT_EQ(list.back(), "zzzz");
}

TEST(StringFilterTest, ChecksumIsUpperCaseMd5) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
        {"\u00E9", "66DDCD97CFDEABB2F6FB8A999B4BC76F"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(StringFilter::Checksum(text), digest) << text;
    // The length is given because a string made from the bare literal would end at the zero byte
    // and hold only "a".
    EXPECT_EQ(StringFilter::Checksum(std::string_view("a\0b", 3)),
              StringFilter::Checksum(std::string("a\0b", 3)));
}

}  // namespace
}  // namespace dusk
