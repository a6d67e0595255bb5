// The season named by the live configuration, read once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/config/ThemeManager.h"
#include "engine/Scenes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FixedRemoteConfig.h"

namespace dusk::test {
namespace {

struct SeasonCase {
    const char* name;
    const char* appValues;
    SeasonType season;
};
void PrintTo(const SeasonCase& c, std::ostream* os) { *os << c.name; }

class ThemeSeasonTest : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(ThemeSeasonTest, TheThemeNamesTheSeasonRegardlessOfCase) {
    EXPECT_EQ(ThemeManager::SeasonOf(GetParam().appValues), GetParam().season);
}

INSTANTIATE_TEST_SUITE_P(
    Themes, ThemeSeasonTest,
    ::testing::Values(SeasonCase{"NoTheme", R"({"version": {"android": 2}})", SeasonType::Spring},
                      SeasonCase{"Winter2", R"({"theme": "Winter2"})", SeasonType::Winter2},
                      SeasonCase{"Autumn", R"({"theme": "AUTUMN"})", SeasonType::Autumn},
                      SeasonCase{"WinterAlone", R"({"theme": "winter"})", SeasonType::Spring},
                      SeasonCase{"Fall", R"({"theme": "fall"})", SeasonType::Spring},
                      SeasonCase{"ANumber", R"({"theme": 3})", SeasonType::Spring},
                      SeasonCase{"NotAnObject", R"([1, 2])", SeasonType::Spring}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(ThemeSeasonOf, AValueThatIsNoJsonIsRefused) {
    EXPECT_THROW(ThemeManager::SeasonOf("{theme: winter2"), std::runtime_error);
}

class ThemeManagerTest : public EngineTest {};

TEST_F(ThemeManagerTest, ReadyOnceAnInstanceHasReadTheSeason) {
    LoadEmptyScene();
    EXPECT_FALSE(ThemeManager::IsReady()) << "no instance yet";
    EXPECT_EQ(ThemeManager::Current(), SeasonType::Spring);
    auto& theme =
        engine::Scenes::Active()->CreateObject("ThemeManager").AddComponent<ThemeManager>();
    EXPECT_TRUE(ThemeManager::IsReady()) << "read when created, before the first frame";
    EXPECT_EQ(ThemeManager::Instance(), &theme);
    EXPECT_EQ(ThemeManager::Current(), SeasonType::Spring) << "no remote value";
}

TEST_F(ThemeManagerTest, TheSeasonComesFromTheLiveConfigurationAndStaysForTheRun) {
    FixedRemoteConfig::Use(R"({"App Values": {"version": {"android": 0}, "theme": "Winter2"}})");
    LoadEmptyScene();
    engine::Scenes::Active()->CreateObject("ThemeManager").AddComponent<ThemeManager>();
    EXPECT_EQ(ThemeManager::Current(), SeasonType::Winter2);
    FixedRemoteConfig::Use(R"({"App Values": {"theme": "Autumn"}})");
    EXPECT_EQ(ThemeManager::Current(), SeasonType::Winter2) << "read once";
}

}  // namespace
}  // namespace dusk::test
