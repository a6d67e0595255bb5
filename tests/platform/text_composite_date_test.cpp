#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "platform/FormatError.h"
#include "platform/text/Composite.h"
#include "platform/text/DateFormat.h"

namespace dusk::platform {
namespace {

constexpr int64_t kSecond = DateTime::kTicksPerSecond;

TEST(CompositeTest, FormatsItems) {
    EXPECT_EQ(Composite::Format("{0} / {1}", 3, 7.5), "3 / 7.5");
    EXPECT_EQ(Composite::Format("({0}s){1}", 3, "Yes"), "(3s)Yes");
    EXPECT_EQ(Composite::Format("{0} +{1:0.00%}", std::string("Attack"), 0.125), "Attack +12.50%");
    EXPECT_EQ(Composite::Format("#{0:X2}{1:X2}{2:X2}", 255, 0, 16), "#FF0010");
    EXPECT_EQ(Composite::Format("{0:N0} and {0:0.##}", 1234.5), "1,235 and 1234.5");
    EXPECT_EQ(Composite::Format("{{{0}}}", "x"), "{x}");
    EXPECT_EQ(Composite::Format("[{0,5}][{1,-4}]", 42, "ab"), "[   42][ab  ]");
    EXPECT_EQ(Composite::Format("{0}", true), "True");
    EXPECT_EQ(Composite::Format("{0}", 1e16), "1E+16");
    EXPECT_EQ(Composite::Format("no items"), "no items");
    // The culture given decides the conventions.
    EXPECT_EQ(Composite::Format("{0:P0}", 0.5), "50 %");
    EXPECT_EQ(Composite::FormatWith(NumberFormatInfo::EnUs(), "{0:P0}", 0.5), "50%");
}

TEST(CompositeTest, MalformedFormatsAreErrors) {
    for (const char* format : {"{0", "{1}", "}", "{a}", "{0:{}", "{0,}", "{ 0}", "x{"})
        EXPECT_THROW(Composite::Format(format, 1), FormatError) << format;
}

TEST(DateFormatTest, InvariantPatterns) {
    // 2024-03-05 07:08:09.1234567, a Tuesday.
    const int64_t day = 738949;  // days from 0001-01-01
    const DateTime t{day * 86400 * kSecond + (7 * 3600 + 8 * 60 + 9) * kSecond + 1234567,
                     DateTime::Kind::Utc};
    const std::pair<const char*, const char*> cases[] = {
        {"MM/dd/yyyy HH:mm:ss", "03/05/2024 07:08:09"},
        {"yyyyMMddHHmmss", "20240305070809"},
        {"", "03/05/2024 07:08:09"},
        {"G", "03/05/2024 07:08:09"},
        {"d", "03/05/2024"},
        {"D", "Tuesday, 05 March 2024"},
        {"s", "2024-03-05T07:08:09"},
        {"ddd d MMM yy", "Tue 5 Mar 24"},
        {"h:mm tt", "7:08 AM"},
        {"HH:mm:ss.fff", "07:08:09.123"},
        {"FFFFFFF", "1234567"},
        {"'Day' d", "Day 5"},
        {"%M", "3"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(DateFormat::Format(t, format), expected) << format;
    // An empty trimmed fraction takes its point with it.
    EXPECT_EQ(DateFormat::Format(DateTime{day * 86400 * kSecond}, "ss.FFF"), "00");
}

TEST(DateFormatTest, EdgesOfTheCalendar) {
    EXPECT_EQ(DateFormat::Format(DateTime::Min(), "yyyyMMddHHmmss"), "00010101000000");
    EXPECT_EQ(DateFormat::Format(DateTime::Max(), DateFormat::kGeneral), "12/31/9999 23:59:59");
    EXPECT_EQ(DateFormat::Format(std::chrono::sys_days{std::chrono::days{0}}, "G"),
              "01/01/1970 00:00:00");
    EXPECT_THROW(DateFormat::Format(DateTime{-1}, "G"), FormatError);
    for (const char* format : {"x", "K", "yyyy zz", "ffffffff", "'open"})
        EXPECT_THROW(DateFormat::Format(DateTime{}, format), FormatError) << format;
}

TEST(DateFormatTest, TimeSpans) {
    const TimeSpan span{((26 * 60 + 3) * 60 + 4) * kSecond + kSecond / 2};  // 1.02:03:04.5
    EXPECT_EQ(DateFormat::Format(span), "1.02:03:04.5000000");
    EXPECT_EQ(DateFormat::Format(span, "g"), "1:2:03:04.5");
    EXPECT_EQ(DateFormat::Format(span, "G"), "1:02:03:04.5000000");
    EXPECT_EQ(DateFormat::Format(TimeSpan{-90 * kSecond}, "c"), "-00:01:30");
    EXPECT_EQ(DateFormat::Format(span, "hh':'mm"), "02:03");
    EXPECT_EQ(DateFormat::Format(span, "%h"), "2");
    EXPECT_EQ(DateFormat::Format(span, "s\\.FFF"), "4.5");
    const TimeSpan countdown{((2 * 24 + 5) * 3600 + 7 * 60 + 9) * kSecond};
    EXPECT_EQ(DateFormat::Format(countdown, "dd\\d\\ hh\\h\\ mm\\m"), "02d 05h 07m");
    EXPECT_EQ(DateFormat::Format(TimeSpan{(5 * 3600 + 7 * 60 + 9) * kSecond},
                                 "dd\\d\\ hh\\h\\ mm\\m\\ ss\\s"),
              "00d 05h 07m 09s");
    for (const char* format : {"hh:mm", "hhh", "x", "ddddddddd"})
        EXPECT_THROW(DateFormat::Format(span, format), FormatError) << format;
}

// Whatever the pattern, a text or a FormatError: never a crash or another error.
TEST(DateFormatTest, ArbitraryPatternsGiveATextOrAFormatError) {
    const std::string pieces[] = {"d",  "M",  "y", "h", "H", "m", "s", "f", "F", "t", "'",
                                  "\"", "\\", "%", ":", "/", "{", "}", "0", ",", "-", "x"};
    std::mt19937 rng(3);
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1), length(0, 10);
    for (int n = 0; n < 5000; ++n) {
        std::string f;
        for (size_t k = length(rng); k > 0; --k) f += pieces[pick(rng)];
        try {
            DateFormat::Format(DateTime::Max(), f);
        } catch (const FormatError&) {
        }
        try {
            DateFormat::Format(TimeSpan{-12345678901234}, f);
        } catch (const FormatError&) {
        }
        try {
            Composite::Format(f, 1.5, "x");
        } catch (const FormatError&) {
        }
    }
}

}  // namespace
}  // namespace dusk::platform
