#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/text/BigInteger.h"

namespace dusk::platform {
namespace {

TEST(BigIntegerTest, WholePartOfADouble) {
    EXPECT_EQ(BigIntegers::ToDecimal(BigIntegers::FromDouble(std::ldexp(1.0, 100))),
              "1267650600228229401496703205376");
    EXPECT_EQ(BigIntegers::ToDecimal(BigIntegers::FromDouble(std::numeric_limits<double>::max())),
              "17976931348623157081452742373170435679807056752584499659891747680315726078002853876"
              "05895586327668781715404589535143824642343213268894641827684675467035375169860499105"
              "76551282076245490090389328944075868508455133942304583236903222948165808559332123348"
              "274797826204144723168738177180919299881250404026184124858368");
    EXPECT_EQ(BigIntegers::ToDecimal(BigIntegers::FromDouble(-3.9)), "-3");
    EXPECT_EQ(BigIntegers::ToDecimal(BigIntegers::FromDouble(0.99)), "0");
    EXPECT_EQ(BigIntegers::ToDecimal(BigIntegers::FromDouble(-0.0)), "0");
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(BigIntegers::FromDouble(bad), std::overflow_error);
        EXPECT_THROW(BigIntegers::TruncatedDecimal(bad), std::overflow_error);
    }
}

TEST(BigIntegerTest, TheShortCutAgreesWithTheBigIntegerAcrossMagnitudes) {
    // Every power of two, its neighbours and their negatives, across the 64-bit boundary too.
    for (int e = 0; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        for (double v : {p, std::nextafter(p, 0.0), p * 1.5 + 0.5, -p, -p * 1.25}) {
            ASSERT_EQ(BigIntegers::TruncatedDecimal(v),
                      BigIntegers::ToDecimal(BigIntegers::FromDouble(v)))
                << v;
        }
    }
    EXPECT_EQ(BigIntegers::TruncatedDecimal(9223372036854775807.0), "9223372036854775808");
    EXPECT_EQ(BigIntegers::TruncatedDecimal(-9223372036854775808.0), "-9223372036854775808");
}

}  // namespace
}  // namespace dusk::platform
