// The sprite table, icon rasterising, placeholders and screenshots.
#include <cairo.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprites.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace engine;

class SpritesTest : public EngineTest {
  protected:
    void TearDown() override {
        // The icon and table files are static state in Sprites that outlives a test, so they are
        // reset here; otherwise the next test would go on using this one's files.
        Sprites::SetIconFile({});
        Sprites::SetTableFile({});
        EngineTest::TearDown();
    }
    // The folder is shared by these tests and is not emptied, so each test needs file names of its
    // own, and no test may write missing.json.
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
    // The table has no such name, so the sprite gets a placeholder labelled with the capitals of
    // its name.
    const SpriteInfo& odd = Sprites::Info(Sprites::Id("GraveLantern"));
    EXPECT_TRUE(odd.placeholder);
    EXPECT_EQ(odd.label, "GL");
    // The same name always gets the same colour.
    EXPECT_EQ(odd.tint, Sprites::Info(Sprites::Id("GraveLantern")).tint);
    EXPECT_NE(odd.tint, Sprites::Info(Sprites::Id("Ghoulish")).tint);
    EXPECT_EQ(Sprites::Id(""), 0u);
}

TEST_F(SpritesTest, PlaceholderLabels) {
    // Labels are short and in upper case. Capitals inside a name start new words, whose initials
    // are taken up to three, so "BigRedShinyBox" gives "BRS"; a single word gives its first two
    // letters, and "item_12" its initial and the number.
    struct Case {
        const char* name;
        const char* label;
    } cases[] = {{"DarkWolf", "DW"},        {"zombie", "ZO"}, {"item_12", "I12"},
                 {"BigRedShinyBox", "BRS"}, {"x", "X"},       {"42", "42"}};
    for (auto c : cases) EXPECT_EQ(Sprites::Info(Sprites::Id(c.name)).label, c.label) << c.name;
}

TEST_F(SpritesTest, IconsRasteriseAtTheBucketSize) {
    if (!Sprites::HasIcon("Nether")) GTEST_SKIP() << "icon set not installed (scripts/deps)";
    // A request for 100 pixels goes up to the 128 bucket, which is the size the raster must have.
    const Raster& r = Sprites::RasterFor(Sprites::Id("Nether"), Sprites::Bucket(100));
    EXPECT_EQ(r.width, 128);
    EXPECT_EQ(r.height, 128);
    int opaque = 0;
    // Alpha is the top byte of a pixel, so this counts those more than half opaque; over a tenth
    // of the 16384 must be, which shows that the icon was really painted.
    for (uint32_t p : r.pixels) opaque += (p >> 24) > 128;
    EXPECT_GT(opaque, 128 * 128 / 10);
    EXPECT_EQ(r.pixels[0] >> 24, 0u);  // the corner is clear
}

TEST_F(SpritesTest, MissingIconFileFallsBackToPlaceholders) {
    Sprites::SetIconFile(Temp("missing.json").string());
    EXPECT_FALSE(Sprites::HasIcon("Nether"));
    // The table still names an icon for "Nether", but without a set to take it from the sprite
    // draws as a placeholder of the size asked for.
    const Raster& r = Sprites::RasterFor(Sprites::Id("Nether"), 64);
    EXPECT_EQ(r.width, 64);
    EXPECT_TRUE(Sprites::Info(Sprites::Id("Nether")).placeholder);
}

TEST_F(SpritesTest, BrokenIconFileIsReportedNotFatal) {
    auto path = Temp("broken.json");
    // The text stops in the middle of an object, so it cannot be parsed as JSON.
    std::ofstream(path) << "{\"icons\": {\"x\": ";
    Sprites::SetIconFile(path.string());
    EXPECT_FALSE(Sprites::HasIcon("Nether"));
    EXPECT_FALSE(Sprites::RasterFor(Sprites::Id("Nether"), 32).empty());
    bool logged = false;
    for (auto& l : LogTexts()) logged |= l.find("broken") != std::string::npos;
    EXPECT_TRUE(logged);
}

// Only the icons the table names are read from the set; an alias among them still finds its
// parent.
TEST_F(SpritesTest, TableIconsAndAliasesAreReadFromTheSet) {
    auto table = Temp("table.json"), icons = Temp("icons.json");
    // Each file is written by a temporary stream, closed at the end of its statement, so both are
    // complete before Sprites is pointed at them.
    std::ofstream(table) << R"({"sprites": {"Kept": {"icon": "kept"}, "Aliased": {"icon": "alias"},
                                  "Gone": {"icon": "missing"}}})";
    const std::string square = R"({"body": "<rect width='512' height='512' fill='#fff'/>"})";
    std::ofstream(icons) << R"({"width": 512, "height": 512, "icons": {"kept": )" << square
                         << R"(, "parent": )" << square << R"(, "other": )" << square
                         << R"(}, "aliases": {"alias": {"parent": "parent"}}})";
    Sprites::SetTableFile(table.string());
    Sprites::SetIconFile(icons.string());
    EXPECT_TRUE(Sprites::HasIcon("Kept"));
    // The table names "alias" but not "parent", so the parent has to be kept from the set for the
    // alias's sake.
    EXPECT_TRUE(Sprites::HasIcon("Aliased"));
    EXPECT_FALSE(Sprites::HasIcon("Gone"));
    const Raster r = Sprites::RasterFor(Sprites::Id("Aliased"), 32);
    // The pixel at column 16, row 16 of the 32 wide raster, near its middle.
    EXPECT_EQ(r.pixels[16 * 32 + 16] >> 24, 255u);  // the parent's square, opaque
}

// The icons not wanted are cut from the set before it is parsed: whatever the bodies and the
// other sections hold, the wanted icons are found as a whole parse finds them, and a set the
// cut cannot follow is still reported as broken.
TEST_F(SpritesTest, UnwantedIconsAreSkippedWhateverTheyHold) {
    auto table = Temp("skim_table.json"), icons = Temp("skim_icons.json");
    std::ofstream(table) << R"({"sprites": {"Kept": {"icon": "kept"}, "Aliased": {"icon": "alias"},
                                  "Gone": {"icon": "missing"}}})";
    const std::string square = R"({"body": "<rect width='512' height='512' fill='#fff'/>"})";
    struct Case {
        const char* name;
        std::string set;
        // What HasIcon must say for "Kept" and "Aliased", and whether the log must report the set
        // as broken.
        bool kept, aliased, broken;
    } cases[] = {
        {"quotes and backslashes in bodies",
         R"({"icons": {"a": {"body": "<p d=\"1\"/>\\"}, "kept": )" + square +
             R"(, "b": {"body": "\\\"}{][\""}, "parent": )" + square +
             R"(}, "aliases": {"alias": {"parent": "parent"}}})",
         true, true, false},
        {"arrays, numbers and objects in unwanted icons",
         R"({"width": 512, "icons": {"x": {"body": "]", "tags": [1, {"a": [true, null]}], "w": -2.5e3},)"
         R"( "kept": )" +
             square + R"(}, "height": 512})",
         true, false, false},
        {"a name written with escapes", R"({"icons": {"k\u0065pt": )" + square + "}}", true, false,
         false},
        {"icons named inside another section",
         R"({"info": {"icons": {"kept": {"body": "<x/>"}}}, "icons": {}})", false, false, false},
        {"two icon sections, the last counts",
         R"({"icons": {"kept": )" + square + R"(}, "icons": {"other": )" + square + "}}", false,
         false, false},
        {"white space everywhere",
         "\n{ \"icons\" :\t{ \"kept\" : " + square + " ,\r\n \"z\" : 1 } }\n", true, false, false},
        {"an unwanted body never closed",
         R"({"icons": {"other": {"body": "<p/>}, "kept": )" + square, false, false, true},
        {"text after the set", R"({"icons": {"kept": )" + square + "}} x", false, false, true},
        {"not an object", R"(["icons"])", false, false, true},
    };
    for (const Case& c : cases) {
        std::ofstream(icons, std::ios::trunc) << c.set;
        // Every case rewrites the same two paths, so both are set again to make Sprites drop what
        // it read for the case before.
        Sprites::SetTableFile(table.string());
        Sprites::SetIconFile(icons.string());
        // Cleared so that a report from an earlier case is not counted. The set is read at the
        // first HasIcon below, not when its path is set, so this case's own report still comes
        // after the clear.
        Log::Clear();
        EXPECT_EQ(Sprites::HasIcon("Kept"), c.kept) << c.name;
        EXPECT_EQ(Sprites::HasIcon("Aliased"), c.aliased) << c.name;
        EXPECT_FALSE(Sprites::HasIcon("Gone")) << c.name;
        bool logged = false;
        for (auto& l : LogTexts()) logged |= l.find("broken") != std::string::npos;
        EXPECT_EQ(logged, c.broken) << c.name;
    }
}

// A body is read when its icon is first drawn: escapes in it are read then, and a broken one
// leaves that sprite a placeholder (with a warning naming the icon) while the others draw.
TEST_F(SpritesTest, IconBodiesAreReadWhenDrawn) {
    auto table = Temp("body_table.json"), icons = Temp("body_icons.json");
    std::ofstream(table) << R"({"sprites": {"Kept": {"icon": "kept"}, "Aliased": {"icon": "alias"},
                                  "Broken": {"icon": "broken"}}})";
    std::ofstream(icons) << R"({"icons": {"kept": {"body": "<rect width=\"512\" height=\"512\" )"
                         << R"(fill=\"#fff\"/>\u0020"}, "broken": {"body": "<rect \q/>"}},)"
                         << R"( "aliases": {"alias": {"parent": "kept"}}})";
    Sprites::SetTableFile(table.string());
    Sprites::SetIconFile(icons.string());
    Log::Clear();
    // Nothing has been drawn yet, so the bad body is still unread and the icon counts as present.
    EXPECT_TRUE(Sprites::HasIcon("Broken"));  // the set itself is sound
    for (const char* name : {"Kept", "Aliased"}) {
        const Raster r = Sprites::RasterFor(Sprites::Id(name), 32);
        EXPECT_EQ(r.pixels[16 * 32 + 16] >> 24, 255u) << name;
        EXPECT_FALSE(Sprites::Info(Sprites::Id(name)).placeholder) << name;
    }
    // The raster must be asked for before the flag is checked: it is the drawing that reads the
    // body, finds it broken and turns the sprite into a placeholder.
    EXPECT_FALSE(Sprites::RasterFor(Sprites::Id("Broken"), 32).empty());
    EXPECT_TRUE(Sprites::Info(Sprites::Id("Broken")).placeholder);
    bool named = false;
    for (auto& l : LogTexts()) named |= l.find("icon 'broken' of the icon set is broken") != l.npos;
    EXPECT_TRUE(named);
}

// A size goes up to the next power of two, held between 16 and 512: 30 gives 32, 64 stays as it
// is, 1 gives 16 and 5000 gives 512.
TEST_F(SpritesTest, BucketsLimitCachedSizes) {
    EXPECT_EQ(Sprites::Bucket(1), 16u);
    EXPECT_EQ(Sprites::Bucket(30), 32u);
    EXPECT_EQ(Sprites::Bucket(64), 64u);
    EXPECT_EQ(Sprites::Bucket(5000), 512u);
}

// Sprites of every size share atlas pages: no two slots (with their repeated edges) overlap,
// each lies inside its page, and a sprite's pixels stay as they were while others arrive.
TEST_F(SpritesTest, AtlasSlotsShareFewPagesWithoutOverlap) {
    const SpriteId first = Sprites::Id("AtlasFirst");
    // A copy, not a reference, so that the last check compares against the pixels as they were
    // before the other slots were taken.
    const Raster before = Sprites::RasterFor(first, 64);
    std::vector<Sprites::AtlasSlot> slots{Sprites::Slot(first, 64)};
    const uint32_t sizes[] = {16, 32, 64, 128, 256, 512};
    // The sizes take turns, so the 60 sprites are ten of each size, small ones mixed with large.
    for (int i = 0; i < 60; ++i)
        slots.push_back(Sprites::Slot(Sprites::Id("Atlas" + std::to_string(i)), sizes[i % 6]));
    uint32_t pages = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Sprites::AtlasSlot& a = slots[i];
        const Raster& page = Sprites::AtlasPage(a.page);
        // Pages count from 0, so the highest index plus one is the number in use.
        pages = std::max(pages, a.page + 1);
        // A slot's position is that of the sprite itself; its repeated edge takes one more pixel
        // on each side, so the sprite can't start at 0 or end on the page's last pixel.
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, 1);
        EXPECT_LE(a.x + a.width + 1, page.width) << i;
        EXPECT_LE(a.y + a.height + 1, page.height) << i;
        for (size_t j = 0; j < i; ++j) {
            const Sprites::AtlasSlot& b = slots[j];
            // Two slots are apart if they are on different pages or if their boxes, edges
            // included, miss each other along x or y. With a 16 wide slot at x 1, a neighbour to
            // its right must start at 19 or later: 1 + 16 + 1 <= 19 - 1.
            bool apart = a.page != b.page || a.x + a.width + 1 <= b.x - 1 ||
                         b.x + b.width + 1 <= a.x - 1 || a.y + a.height + 1 <= b.y - 1 ||
                         b.y + b.height + 1 <= a.y - 1;
            EXPECT_TRUE(apart) << "slots " << i << " and " << j;
        }
    }
    EXPECT_LT(pages, 12u);  // ten 512s need pages of their own; the rest share
    EXPECT_EQ(Sprites::RasterFor(first, 64).pixels, before.pixels);
}

// The back end draws each sprite from its own place in the atlas: two placeholders side by
// side show their own colours.
TEST_F(SpritesTest, ScreenshotDrawsSpritesFromTheirAtlasPlaces) {
    // The screenshot paints the current list, which is shared, so what was drawn into it earlier
    // has to go first.
    DrawList& list = DrawList::Current();
    list.Clear();
    const SpriteId a = Sprites::Id("LeftOne"), b = Sprites::Id("RightTwo");
    Sprites::Slot(Sprites::Id("SomethingBefore"), 256);  // so neither starts the page
    // Corners run from the bottom left up and round to the bottom right, y up; another order would
    // mirror or turn the sprite.
    const Vec2 left[4] = {{20, 300}, {20, 500}, {220, 500}, {220, 300}};
    const Vec2 right[4] = {{300, 300}, {300, 500}, {500, 500}, {500, 300}};
    Sprites::Draw(list, a, left, Color::White());
    Sprites::Draw(list, b, right, Color::White());
    auto display = MakeHeadlessDisplay(1.0 / 60);
    auto path = Temp("atlas.png");
    std::string error;
    ASSERT_TRUE(display->SaveScreenshot(path.string(), error)) << error;
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.string().c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    // The image's height in pixels, used to turn y over: a screen point at y 345 is in row 960 -
    // 345 = 615. It must match the size of the headless screen.
    const int stride = cairo_image_surface_get_stride(png), height = 960;
    const unsigned char* data = cairo_image_surface_get_data(png);
    // Below the label, well inside every placeholder shape; y up in screen points.
    auto at = [&](float x, float y) {
        uint32_t p;
        std::memcpy(&p, data + static_cast<int>(height - y) * stride + static_cast<int>(x) * 4, 4);
        return p & 0xFFFFFF;  // RGB (the screen is opaque)
    };
    // Dropping PackColor's low alpha byte leaves 0xRRGGBB, the form at() returns: 0xFFD700FF
    // becomes 0xFFD700.
    auto expected = [](SpriteId id) { return PackColor(Sprites::Info(id).tint) >> 8; };
    auto near = [](uint32_t x, uint32_t y) {
        // Each channel may be off by up to 3, which leaves room for rounding when the colour is
        // blended and stored.
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>(x >> shift & 0xFF) -
                         static_cast<int>(y >> shift & 0xFF)) > 3)
                return false;
        return true;
    };
    // Both points are halfway across their quads, 120 in 20 to 220 and 400 in 300 to 500, and 45
    // above the bottom edge.
    EXPECT_TRUE(near(at(120, 345), expected(a))) << std::hex << at(120, 345);
    EXPECT_TRUE(near(at(400, 345), expected(b))) << std::hex << at(400, 345);
    cairo_surface_destroy(png);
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
    // A PNG file starts with the byte 0x89 and then the letters "PNG", so the comparison skips the
    // first byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // A folder that does not exist makes the save fail, which must come back as false with a text
    // in error.
    EXPECT_FALSE(display->SaveScreenshot("/nonexistent-dir/x.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace dusk::test
