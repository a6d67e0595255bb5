// Season looks, the night light, the colour presets, and rain and thunder per difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/views/ThemeController.h"
#include "campaign/EnvironmentEffectsManager.h"
#include "core/config/ThemeManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/Scenes.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteLibraryAsset.h"
#include "engine/fx/Material.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "platform/FormatError.h"
#include "tests/support/EngineTest.h"
#include "ui/GlobalShaderVariablesManager.h"
#include "ui/LightController.h"
#include "ui/SpriteLibrarySets.h"

namespace dusk::test {
namespace {

// Checks what the game shows for a season, the night light, a colour preset, a stage difficulty
// and a stored sprite set. The scene components are attached to fresh objects and read their
// setting as frames run, so these tests change a setting, run a frame and look at the result. The
// preset and weather managers are built directly instead: Bind reads JSON into them and
// InternalLoad publishes the chosen entry to state shared by the whole program, namely the global
// material colours and the static Rain and Thunder values.
class ThemesTest : public EngineTest {
  protected:
    engine::SceneObject& Make(const char* name) {
        return engine::Scenes::Active()->CreateObject(name);
    }
    // The season as the theme manager of the scene tells it (made on first use).
    static void SetSeason(SeasonType season) {
        // Until the first call there is no manager in the empty scene, which is how a test gets
        // frames in which the season is still unknown. The manager is created in the active scene,
        // so the scene has to be loaded first.
        if (!ThemeManager::Instance())
            engine::Scenes::Active()->CreateObject("ThemeManager").AddComponent<ThemeManager>();
        ThemeManager::Instance()->current = season;
    }
    // Counts the log entries that contain the text anywhere; an entry counts once however often it
    // holds it.
    int CountLogs(const std::string& part) {
        auto logs = LogTexts();
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const std::string& t) {
            return t.find(part) != std::string::npos;
        }));
    }
};

TEST_F(ThemesTest, SeasonLooksWaitForTheSeasonAndApplyItOnce) {
    LoadEmptyScene();
    engine::SceneObject& winter1 = Make("Winter1");
    winter1.AddComponent<ThemeAsset>().Theme = SeasonType::Winter1;
    engine::SceneObject& winter2 = Make("Winter2");
    winter2.AddComponent<ThemeAsset>().Theme = SeasonType::Winter2;
    engine::SceneObject& ground = Make("Ground");
    auto& grass = ground.AddComponent<engine::SpriteRenderer>();
    grass.sprite = "Default";
    ground.AddComponent<GrassBackgroundThemeController>();

    // No theme manager exists yet, so for three frames the components must wait without changing
    // anything.
    RunFrames(3);
    EXPECT_TRUE(winter1.activeSelf()) << "the default look until the season is known";
    EXPECT_TRUE(winter2.activeSelf());
    EXPECT_EQ(grass.sprite, "Default");

    // The waiting components pick the season up on the next frame: the object marked Winter1 is
    // switched off, the Winter2 one stays, and the grass gets its winter sprite.
    SetSeason(SeasonType::Winter2);
    RunFrames(1);
    EXPECT_FALSE(winter1.activeSelf());
    EXPECT_TRUE(winter2.activeSelf());
    EXPECT_EQ(grass.sprite, "Grass_Winter");

    SetSeason(SeasonType::Winter1);
    // The components applied Winter2 already and do not look again, so Winter1 stays hidden
    // although it is now the current season.
    RunFrames(2);
    EXPECT_FALSE(winter1.activeSelf()) << "a later season waits for the next scene load";
    EXPECT_TRUE(winter2.activeSelf());
}

TEST_F(ThemesTest, TheSeasonsMaterialReplacesTheOldOneAndAnEmptySlotKeepsIt) {
    LoadEmptyScene();
    engine::Material plain, autumn;
    // Makes a new object for each season, because a controller applies the season once. Only the
    // Autumn slot is filled, and both kinds of renderer start with the plain material.
    auto place = [&](SeasonType season) {
        SetSeason(season);
        engine::SceneObject& o = Make("Themed");
        auto& renderer = o.AddComponent<engine::SpriteRenderer>();
        auto& image = o.AddComponent<engine::ui::Image>();
        renderer.material = &plain;
        image.material = &plain;
        o.AddComponent<ThemeController>().Autumn = &autumn;
        RunFrames(1);
        return std::pair{renderer.material.get(), image.material.get()};
    };
    EXPECT_EQ(place(SeasonType::Autumn), std::pair(&autumn, &autumn));
    // Spring's slot is empty, and an empty slot must leave the old material in place instead of
    // clearing it.
    EXPECT_EQ(place(SeasonType::Spring), std::pair(&plain, &plain));
    // The value 9 matches no slot, and it too must keep the plain material.
    EXPECT_EQ(place(static_cast<SeasonType>(9)), std::pair(&plain, &plain));
}

TEST_F(ThemesTest, TheGlowFollowsTheNightLightOnTheNextFrame) {
    ASSERT_NE(SettingsManager::Instance(), nullptr);
    LoadEmptyScene();
    engine::SceneObject& o = Make("Glow");
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    o.AddComponent<LightController>();
    // The light goes off, on and off again, so the glow has to follow each change and not just the
    // state it found at the start.
    SettingsManager::SetNightLight(false);
    RunFrames(1);
    EXPECT_FALSE(sprite.enabled());
    SettingsManager::SetNightLight(true);
    RunFrames(1);
    EXPECT_TRUE(sprite.enabled());
    SettingsManager::SetNightLight(false);
    RunFrames(1);
    EXPECT_FALSE(sprite.enabled());
}

// The red part of _Sky differs in each preset (0, 16 and 255), so one channel tells which preset
// was applied. The stored choice is 1, which is Dawn.
constexpr const char* kPresets = R"({"Presets": [
    {"Name": "Dusk", "Colors": {"_Sky": "#000010"}},
    {"Name": "Dawn", "Colors": {"_Sky": "#100000"}},
    {"Name": "Night", "Colors": {"_Sky": "#FFFFFF", "_Glow": "#00FF00"}}], "selectedIndex": 1})";

TEST_F(ThemesTest, APresetIndexWrapsAroundThePresetsAndAppliesAtOnce) {
    GlobalShaderVariablesManager m;
    m.Bind(kPresets);
    m.InternalLoad();
    EXPECT_EQ(m.Preset()->Name, "Dawn");
    // Dawn's red is hex 10, which is 16 of 255 or about 0.063.
    EXPECT_NEAR(engine::Material::Globals().GetColor("_Sky").r, 16 / 255.0, 1e-4);

    // Three presets are loaded, so 5 wraps to 5 - 3 = 2.
    m.SelectedIndex(5);
    EXPECT_EQ(m.SelectedIndex(), 2);
    EXPECT_EQ(m.Preset()->Name, "Night");
    // Only Night defines _Glow, so green here shows that changing the index wrote the colours
    // without another InternalLoad.
    EXPECT_EQ(engine::Material::Globals().GetColor("_Glow", engine::Color::Black()),
              engine::Color(0, 1, 0, 1));
}

TEST_F(ThemesTest, NoPresetsLeaveTheColoursAndABrokenAssetLeavesTheManager) {
    // A grey that no preset contains, so any write to _Sky would show.
    engine::Material::SetGlobalColor("_Sky", engine::Color(0.5f, 0.5f, 0.5f, 1));
    GlobalShaderVariablesManager empty;
    empty.InternalLoad();
    // With no presets there is no count to wrap by, so the index must be accepted without a
    // division by zero and without a colour change.
    empty.SelectedIndex(3);
    EXPECT_EQ(empty.Preset(), nullptr);
    EXPECT_EQ(engine::Material::Globals().GetColor("_Sky"), engine::Color(0.5f, 0.5f, 0.5f, 1));

    GlobalShaderVariablesManager m;
    m.Bind(kPresets);
    // The inputs break at different depths: a wrong container, a preset without a name, an
    // unreadable colour, a negative index and a top level that is no object. The same manager
    // takes them in turn, so anything left behind by one failed Bind would show up in the counts
    // that follow.
    for (const char* bad : {R"({"Presets": {}})", R"({"Presets": [{"Colors": {}}]})",
                            R"({"Presets": [{"Name": "X", "Colors": {"_Sky": "blue?"}}]})",
                            R"({"selectedIndex": -1})", "[1]"}) {
        EXPECT_THROW(m.Bind(bad), platform::FormatError) << bad;
        EXPECT_EQ(m.Presets.size(), 3u) << bad;
        EXPECT_EQ(m.SelectedIndex(), 1) << bad;
    }
}

// Difficulty 4 has two rain entries and the first one counts, giving speed 2 and not 9. Some
// difficulties have no entry, which the missing case below needs.
constexpr const char* kWeather = R"({
  "rain": [{"Difficulty": 0, "Value": {"CutOff": 0.2, "Speed": 0}},
           {"Difficulty": 4, "Value": {"CutOff": 0.8, "Speed": 2}},
           {"Difficulty": 4, "Value": {"CutOff": 0.1, "Speed": 9}}],
  "thunder": [{"Difficulty": 0, "Value": {"speed": 0, "fallOffSpeed": 0.5}},
              {"Difficulty": 4, "Value": {"speed": 2, "fallOffSpeed": 1}}]})";

// One difficulty setting and the weather expected from it. debugDifficulty matters only while
// useDebug is set, and logged stands for both warnings, the one for rain and the one for thunder.
struct WeatherCase {
    const char* name;
    bool useDebug;
    StageDifficulty debugDifficulty;
    float rainSpeed, cutOff, thunderSpeed;
    bool logged;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WeatherCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const WeatherCase& c, std::ostream* os) { *os << c.name; }

class WeatherTest : public ThemesTest, public ::testing::WithParamInterface<WeatherCase> {};

// Without a campaign the difficulty is Normal; the debug difficulty overrides it.
TEST_P(WeatherTest, RainAndThunderFollowTheDifficulty) {
    const WeatherCase& c = GetParam();
    EnvironmentEffectsManager m;
    m.Bind(kWeather);
    m.useDebug = c.useDebug;
    m.debugDifficulty = c.debugDifficulty;
    // The load picks the entry and publishes it, so the debug fields have to be set before it.
    m.InternalLoad();
    EXPECT_FLOAT_EQ(EnvironmentEffectsManager::Rain().Speed, c.rainSpeed);
    EXPECT_FLOAT_EQ(EnvironmentEffectsManager::Rain().CutOff, c.cutOff);
    EXPECT_FLOAT_EQ(EnvironmentEffectsManager::Thunder().speed, c.thunderSpeed);
    EXPECT_EQ(CountLogs("EnvironmentEffectsManager: no rain") > 0, c.logged);
    EXPECT_EQ(CountLogs("EnvironmentEffectsManager: no thunder") > 0, c.logged);
}

// The Normal case still carries Impossible as its debug difficulty: if the switch were ignored,
// the rain speed would be 2 and not 0. Hard has no entry, so it must give zeros and log both
// warnings.
INSTANTIATE_TEST_SUITE_P(
    Difficulties, WeatherTest,
    ::testing::Values(WeatherCase{"Normal", false, StageDifficulty::Impossible, 0, 0.2f, 0, false},
                      WeatherCase{"DebugImpossible", true, StageDifficulty::Impossible, 2, 0.8f, 2,
                                  false},
                      WeatherCase{"DebugHardMissing", true, StageDifficulty::Hard, 0, 0, 0, true}),
    [](const ::testing::TestParamInfo<WeatherCase>& p) { return std::string(p.param.name); });

TEST_F(ThemesTest, TheShippedWeatherHasNoRainOnNormalAndTheFastestOnImpossible) {
    EnvironmentEffectsManager* m = EnvironmentEffectsManager::Instance();
    ASSERT_NE(m, nullptr) << "assets/Managers/EnvironmentEffectsManager.json";
    // Walks every value from 0 to Impossible, so a difficulty missing from the asset is reported
    // by its number.
    for (int d = 0; d <= static_cast<int>(StageDifficulty::Impossible); ++d) {
        EXPECT_TRUE(m->rain.Value(static_cast<StageDifficulty>(d))) << d;
        EXPECT_TRUE(m->thunder.Value(static_cast<StageDifficulty>(d))) << d;
    }
    EXPECT_FLOAT_EQ(m->rain.Value(StageDifficulty::Normal)->Speed, 0);
    EXPECT_LE(m->rain.Value(StageDifficulty::Normal)->CutOff, 0.2f);
    EXPECT_FLOAT_EQ(m->thunder.Value(StageDifficulty::Normal)->speed, 0);
    EXPECT_FLOAT_EQ(m->rain.Value(StageDifficulty::Impossible)->Speed, 2);
    EXPECT_FLOAT_EQ(m->thunder.Value(StageDifficulty::Impossible)->speed, 2);
    ASSERT_NE(GlobalShaderVariablesManager::Instance(), nullptr);
    EXPECT_EQ(GlobalShaderVariablesManager::Instance()->Presets.size(), 3u);
}

TEST_F(ThemesTest, ABrokenWeatherAssetIsRefusedWhole) {
    EnvironmentEffectsManager m;
    m.Bind(kWeather);
    for (const char* bad : {R"({"rain": 3})", R"({"rain": [{"Value": {}}]})",
                            R"({"thunder": [{"Difficulty": 1, "Value": {"speed": "x"}}]})",
                            R"({"useDebug": "yes"})"}) {
        EXPECT_THROW(m.Bind(bad), platform::FormatError) << bad;
        // All three rain entries are kept, including the second one for difficulty 4, because Bind
        // stores the list as it stands and the choice is made on lookup.
        EXPECT_EQ(m.rain.values.size(), 3u) << bad;
        EXPECT_FALSE(m.useDebug) << bad;
    }
}

TEST_F(ThemesTest, SpriteSetsRememberLabelsAndShowThemAgain) {
    LoadEmptyScene();
    engine::SpriteLibraryAsset asset;
    asset.Bind(R"({"categories": [
        {"name": "Head", "labels": [{"name": "plain", "sprite": "a"}, {"name": "horned", "sprite": "b"}]},
        {"name": "Cape", "labels": [{"name": "red", "sprite": "c"}]}]})");
    engine::SceneObject& o = Make("Figure");
    o.AddComponent<engine::SpriteLibrary>().library = &asset;
    auto& resolver = o.AddComponent<engine::SpriteResolver>();
    auto& sets = o.AddComponent<SpriteLibrarySets>();
    RunFrames(1);

    // The new set gets one category for each in the library, with the labels in the asset's order,
    // so labelIdx can be used as a position in that list.
    sets.AddSet();
    ASSERT_EQ(sets.Sets.size(), 1u);
    ASSERT_EQ(sets.Sets[0].Category.size(), 2u);
    EXPECT_EQ(sets.Sets[0].Category[0].name, "Head");
    EXPECT_EQ(sets.Sets[0].Category[0].labels, (std::vector<std::string>{"plain", "horned"}));

    sets.Sets[0].Category[0].target = &resolver;
    sets.Sets[0].Category[0].labelIdx = 1;
    sets.ActivateSet(size_t{0});
    EXPECT_EQ(resolver.label, "horned");
    // Head has two labels, so 7 is out of range and the resolver keeps the label of the previous
    // activation.
    sets.Sets[0].Category[0].labelIdx = 7;
    sets.ActivateSet(size_t{0});
    EXPECT_EQ(resolver.label, "horned") << "a choice outside the labels is skipped";
    // Only one set exists, so activating position 4 must simply return.
    sets.ActivateSet(size_t{4});

    sets.RemoveSet(sets.Sets[0]);
    EXPECT_TRUE(sets.Sets.empty());
}

}  // namespace
}  // namespace dusk::test
