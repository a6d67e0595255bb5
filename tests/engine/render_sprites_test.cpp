// The sprite table, icon rasterising, placeholders and screenshots.
#include <filesystem>
#include <fstream>

#include "engine/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprites.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace engine;

class SpritesTest : public EngineTest {
  protected:
    void TearDown() override {
        Sprites::SetIconFile({});
        Sprites::SetTableFile({});
        EngineTest::TearDown();
    }
    static std::filesystem::path Temp(const std::string& name) {
        auto dir = std::filesystem::temp_directory_path() / "dusk_sprites_test";
        std::filesystem::create_directories(dir);
        return dir / name;
    }
};

TEST_F(SpritesTest, TableNamesAreIconsAndUnknownNamesArePlaceholders) {
    const SpriteInfo& nether = Sprites::Info(Sprites::Id("Nether"));
    EXPECT_FALSE(nether.placeholder);
    EXPECT_EQ(nether.icon, "crystal-growth");
    const SpriteInfo& odd = Sprites::Info(Sprites::Id("GraveLantern"));
    EXPECT_TRUE(odd.placeholder);
    EXPECT_EQ(odd.label, "GL");
    // The same name always gets the same colour.
    EXPECT_EQ(odd.tint, Sprites::Info(Sprites::Id("GraveLantern")).tint);
    EXPECT_NE(odd.tint, Sprites::Info(Sprites::Id("Ghoulish")).tint);
    EXPECT_EQ(Sprites::Id(""), 0u);
}

TEST_F(SpritesTest, PlaceholderLabels) {
    struct Case {
        const char* name;
        const char* label;
    } cases[] = {{"DarkWolf", "DW"},        {"zombie", "ZO"}, {"item_12", "I12"},
                 {"BigRedShinyBox", "BRS"}, {"x", "X"},       {"42", "42"}};
    for (auto c : cases) EXPECT_EQ(Sprites::Info(Sprites::Id(c.name)).label, c.label) << c.name;
}

TEST_F(SpritesTest, IconsRasteriseAtTheBucketSize) {
    if (!Sprites::HasIcon("Nether")) GTEST_SKIP() << "icon set not installed (scripts/deps)";
    const Raster& r = Sprites::RasterFor(Sprites::Id("Nether"), Sprites::Bucket(100));
    EXPECT_EQ(r.width, 128);
    EXPECT_EQ(r.height, 128);
    int opaque = 0;
    for (uint32_t p : r.pixels) opaque += (p >> 24) > 128;
    EXPECT_GT(opaque, 128 * 128 / 10);
    EXPECT_EQ(r.pixels[0] >> 24, 0u);  // the corner is clear
}

TEST_F(SpritesTest, MissingIconFileFallsBackToPlaceholders) {
    Sprites::SetIconFile(Temp("missing.json").string());
    EXPECT_FALSE(Sprites::HasIcon("Nether"));
    const Raster& r = Sprites::RasterFor(Sprites::Id("Nether"), 64);
    EXPECT_EQ(r.width, 64);
    EXPECT_TRUE(Sprites::Info(Sprites::Id("Nether")).placeholder);
}

TEST_F(SpritesTest, BrokenIconFileIsReportedNotFatal) {
    auto path = Temp("broken.json");
    std::ofstream(path) << "{\"icons\": {\"x\": ";
    Sprites::SetIconFile(path.string());
    EXPECT_FALSE(Sprites::HasIcon("Nether"));
    EXPECT_FALSE(Sprites::RasterFor(Sprites::Id("Nether"), 32).empty());
    bool logged = false;
    for (auto& l : LogTexts()) logged |= l.find("broken") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SpritesTest, BucketsLimitCachedSizes) {
    EXPECT_EQ(Sprites::Bucket(1), 16u);
    EXPECT_EQ(Sprites::Bucket(30), 32u);
    EXPECT_EQ(Sprites::Bucket(64), 64u);
    EXPECT_EQ(Sprites::Bucket(5000), 512u);
}

TEST_F(SpritesTest, HeadlessScreenshotWritesAPng) {
    DrawList& list = DrawList::Current();
    list.Clear();
    list.AddRect({10, 10, 100, 100}, {1, 0, 0, 1});
    const Vec2 p[4] = {{200, 200}, {200, 300}, {300, 300}, {300, 200}};
    Sprites::Draw(list, Sprites::Id("SomethingUnknown"), p, Color::White());
    auto display = MakeHeadlessDisplay(1.0 / 60);
    auto path = Temp("shot.png");
    std::string error;
    ASSERT_TRUE(display->SaveScreenshot(path.string(), error)) << error;
    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_FALSE(display->SaveScreenshot("/nonexistent-dir/x.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace dusk::test
