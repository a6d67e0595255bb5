// Libraries opened on their first call: found functions, and a missing library or function
// that fails the call with the library's own failure value instead of the process.
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/sdl/SharedLibrary.h"
#include "tests/support/EngineTest.h"

namespace {
constinit dusk::engine::SharedLibrary gAbsentLibrary("libdusk-absent.so.0");
}  // namespace

DUSK_FORWARD(gAbsentLibrary, -7, int, dusk_absent_twice, (int x), (x))

namespace dusk::test {
namespace {

using engine::SharedLibrary;

class SharedLibraryTest : public EngineTest {
  protected:
    // How many lines logged in the test hold `text`.
    static int Logged(const std::string& text) {
        int lines = 0;
        for (const auto& l : LogTexts()) lines += l.find(text) != std::string::npos;
        return lines;
    }
};

TEST_F(SharedLibraryTest, FindsTheFunctionsOfAnInstalledLibrary) {
    SharedLibrary math("libm.so.6");
    EXPECT_TRUE(math.Available());
    auto* cosine = reinterpret_cast<double (*)(double)>(math.Find("cos"));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.5), std::cos(0.5));
    EXPECT_STREQ(math.Error(), "");
}

TEST_F(SharedLibraryTest, AMissingFunctionIsNamed) {
    SharedLibrary math("libm.so.6");
    engine::Log::Clear();
    EXPECT_EQ(math.Find("dusk_no_such_function"), nullptr);
    EXPECT_NE(std::string(math.Error()).find("dusk_no_such_function"), std::string::npos);
    EXPECT_EQ(Logged("libm.so.6 has no dusk_no_such_function"), 1);
    EXPECT_NE(math.Find("sin"), nullptr);  // the library itself stays usable
}

TEST_F(SharedLibraryTest, AMissingLibraryFailsItsCallsAndIsLoggedOnce) {
    engine::Log::Clear();
    EXPECT_EQ(dusk_absent_twice(21), -7);
    EXPECT_EQ(dusk_absent_twice(4), -7);
    EXPECT_FALSE(gAbsentLibrary.Available());
    EXPECT_NE(std::string(gAbsentLibrary.Error()).find("libdusk-absent.so.0"), std::string::npos);
    EXPECT_EQ(Logged("cannot load libdusk-absent.so.0"), 1);
}

}  // namespace
}  // namespace dusk::test
