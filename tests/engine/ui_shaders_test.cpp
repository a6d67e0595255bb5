// UI shaders: the built-in ones' pixels on small images for low, middle and full values, and a
// UI image drawn through its material's shader, shaded again when the values change, plain
// without a material, and plain with one line of log when the shader is unknown or fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/fx/Material.h"
#include "engine/fx/UiShaders.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using engine::Raster;
using engine::ShaderParams;
using engine::UiShaders;

// Opaque white input, so whatever a probe later reads as less than full alpha or another colour
// came from the shader.
Raster White(int w, int h) {
    Raster r;
    r.width = w;
    r.height = h;
    r.pixels.assign(static_cast<size_t>(w * h), 0xFFFFFFFFu);
    return r;
}

// Runs one built-in shader by name, outside any UI image. `w` and `h` are the pixels shaded while
// `size` is the canvas size the shader is told of, so a 60 x 120 raster can stand for a 300 x 600
// screen.
Raster Shaded(std::string_view shader, const std::map<std::string, float>& floats, int w, int h,
              engine::Vec2 size) {
    ShaderParams params;
    for (auto& [name, v] : floats) params.SetFloat(name, v);
    Raster r = White(w, h);
    const engine::UiShader* fn = UiShaders::Find(shader);
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. An unknown name
    // therefore goes on to return the untouched white raster, and the probes fail as well.
    EXPECT_NE(fn, nullptr) << shader;
    if (fn) (*fn)({params, size}, r);
    return r;
}

// A pixel probe: where, and the alpha expected there (within 0.02).
struct Probe {
    int x, y;
    float alpha;
};

// Floats missing from the map are not set at all, so the shader's own defaults apply. Names become
// test names below, so they must be unique and hold only letters and digits.
struct ScreenHitCase {
    const char* name;
    std::map<std::string, float> floats;
    std::vector<Probe> probes;
};
// gtest finds this by argument type and prints the case's name in a failure instead of its raw
// bytes.
void PrintTo(const ScreenHitCase& c, std::ostream* os) { *os << c.name; }
class ScreenHitShader : public ::testing::TestWithParam<ScreenHitCase> {};

// 60 x 120 pixels for a 300 x 600 screen: 5 canvas units a pixel. Spikes sit at 1/12, 3/12 ...
// of each edge (slid by "_spikePosition" / 256 of a spike's spacing), 28 units wide at the edge.
TEST_P(ScreenHitShader, ShadesTheFogAndSpikesFromTheFloats) {
    // A pixel is judged at its centre: x 4 lies at 4.5 * 5 = 22.5 units, inside the spike around
    // 25 that reaches from 11 to 39, while x 9 lies at 47.5, in the gap before the next spike at
    // 75.
    const Raster r = Shaded(UiShaders::kScreenHit, GetParam().floats, 60, 120, {300, 600});
    // Fatal, so that no probe is read from a raster of another size.
    ASSERT_EQ(r.width, 60);
    ASSERT_EQ(r.height, 120);
    for (const Probe& p : GetParam().probes)
        EXPECT_NEAR(r.AlphaAt(p.x, p.y), p.alpha, 0.02f) << "at " << p.x << "," << p.y;
}

const float kFogEdge = 0.5f;  // half transparency, the fog colour at full alpha

// The probes follow from the sizes. With "_FogSize" 0.5 the fog covers 300 / 4 = 75 units, or 15
// pixels, so x 16 is already clear; downwards it covers 30 rows, so row 32 is clear. A
// "_spikePosition" of 128 slides the spikes by half of their 50 unit spacing, from 25 to 50, which
// swaps the results at x 4 and x 9. Row 40 lies 202.5 units down, past the 100 long top spikes and
// half-way between two side spikes.
INSTANTIATE_TEST_SUITE_P(
    Floats, ScreenHitShader,
    ::testing::Values(
        ScreenHitCase{"NothingAtFullHealth",
                      {{"_FogSize", 1}, {"_FogTransparency", 1}, {"_SpikeLength", 0}},
                      {{0, 60, 0}, {30, 0, 0}, {30, 60, 0}, {59, 119, 0}}},
        ScreenHitCase{"LeftOutFloatsShowNothing", {}, {{0, 60, 0}, {30, 60, 0}}},
        // Half the screen clear: a quarter of each side fogged, fading inwards.
        ScreenHitCase{"HalfFogFadesInwards",
                      {{"_FogSize", 0.5f}, {"_FogTransparency", 0.5f}},
                      {{30, 60, 0}, {16, 60, 0}, {30, 32, 0}, {0, 60, kFogEdge}}},
        ScreenHitCase{"FullFogIsOpaqueAtTheEdges",
                      {{"_FogSize", 0}, {"_FogTransparency", 0}},
                      {{0, 60, 1}, {30, 0, 1}, {30, 60, 0}}},
        // Spikes at 25, 75 ... along the top (x pixel 4, 14 ...); none half-way between.
        ScreenHitCase{"SpikesPointInFromTheEdges",
                      {{"_SpikeLength", 100}, {"_SpikeOpacity", 1}},
                      {{4, 0, 1}, {9, 0, 0}, {4, 40, 0}, {30, 60, 0}}},
        ScreenHitCase{"SpikeOpacityScalesThem",
                      {{"_SpikeLength", 100}, {"_SpikeOpacity", 0.5f}},
                      {{4, 0, 0.5f}, {9, 0, 0}}},
        ScreenHitCase{"SpikePositionSlidesThem",
                      {{"_SpikeLength", 100}, {"_SpikeOpacity", 1}, {"_spikePosition", 128}},
                      {{9, 0, 1}, {4, 0, 0}}},
        ScreenHitCase{"SpikesOverTheFog",
                      {{"_FogSize", 0},
                       {"_FogTransparency", 0.5f},
                       {"_SpikeLength", 100},
                       {"_SpikeOpacity", 1}},
                      {{4, 0, 1}, {9, 0, kFogEdge}}}),
    [](const auto& p) { return std::string(p.param.name); });

struct LanternCase {
    const char* name;
    std::map<std::string, float> floats;
    float bottom, top;  // alpha of the bottom and the top row
};
void PrintTo(const LanternCase& c, std::ostream* os) { *os << c.name; }
class LanternShader : public ::testing::TestWithParam<LanternCase> {};

// Row 0 is the top of the raster and row 7 the bottom, so filling from the bottom keeps the high
// row numbers.
TEST_P(LanternShader, FillsFromTheBottomAndFadesIn) {
    const Raster r = Shaded(UiShaders::kLantern, GetParam().floats, 4, 8, {40, 80});
    for (int x = 0; x < 4; ++x) {
        EXPECT_NEAR(r.AlphaAt(x, 7), GetParam().bottom, 0.01f);
        EXPECT_NEAR(r.AlphaAt(x, 0), GetParam().top, 0.01f);
    }
    // The low 24 bits hold the colour and the top byte the alpha. The shader may change only the
    // alpha, even where the pixel ends up invisible.
    EXPECT_EQ(r.At(0, 7) & 0xFFFFFFu, 0xFFFFFFu) << "the colour is the image's";
    // The count comes first because `at` throws for a missing key. Half of 8 rows is 4, so rows 4
    // and 3 lie on either side of the cut; the half-faded case passes here too, with 0.5 below it.
    if (GetParam().floats.count("_FillAmount") && GetParam().floats.at("_FillAmount") == 0.5f) {
        EXPECT_NEAR(r.AlphaAt(0, 4), GetParam().bottom, 0.01f) << "the lower half kept";
        EXPECT_NEAR(r.AlphaAt(0, 3), 0, 0.01f) << "the upper half gone";
    }
}

// Fill and fade multiply: half filled and half faded gives 0.5 in the bottom row and 0 in the top
// one. Floats left out count as 1 here, unlike the screen hit, which shows nothing without them.
INSTANTIATE_TEST_SUITE_P(
    Floats, LanternShader,
    ::testing::Values(
        LanternCase{"Empty", {{"_FillAmount", 0}}, 0, 0},
        LanternCase{"Half", {{"_FillAmount", 0.5f}}, 1, 0},
        LanternCase{"Full", {{"_FillAmount", 1}}, 1, 1},
        LanternCase{"NotFadedIn", {{"_FadeIn", 0}}, 0, 0},
        LanternCase{"HalfFadedIn", {{"_FadeIn", 0.5f}}, 0.5f, 0.5f},
        LanternCase{"HalfFilledHalfFaded", {{"_FillAmount", 0.5f}, {"_FadeIn", 0.5f}}, 0.5f, 0},
        LanternCase{"LeftOutIsFull", {}, 1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// A 40 x 80 image on a canvas, and what the frame's draw list holds for it.
class ShadedImageTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::SceneObject& canvas = MakeCanvas("Canvas");
        image = &Box(canvas, "Glow", 10, 10, 40, 80).AddComponent<engine::ui::Image>();
        // Cleared last, so that `Warnings` counts only what the test's own frames log.
        engine::Log::Clear();
    }
    // The texture of the one textured or plain batch drawn.
    static engine::TextureKey Drawn() {
        // The last batch is the image's, as the canvas holds nothing else. An empty list fails the
        // test but still returns a default key, since `back()` on an empty vector is undefined.
        const auto& batches = engine::DrawList::Current().batches();
        EXPECT_FALSE(batches.empty());
        return batches.empty() ? engine::TextureKey{} : batches.back().texture;
    }
    // Counts the lines above Info level that contain `about`; each match adds a bool, so 1.
    static int Warnings(const std::string& about) {
        int n = 0;
        for (const auto& line : engine::Log::Recent())
            n += line.level != engine::LogLevel::Info && line.text.find(about) != std::string::npos;
        return n;
    }
    // The image keeps just a pointer to it, so it lives in the fixture and stays valid through
    // every frame of a test.
    engine::Material material;
    engine::ui::Image* image = nullptr;
};

TEST_F(ShadedImageTest, WithoutAMaterialItDrawsPlain) {
    RunFrames(1);
    EXPECT_EQ(Drawn().kind, engine::TextureKey::Kind::None);
    EXPECT_EQ(image->shadedImage(), 0u);
}

TEST_F(ShadedImageTest, WithAMaterialItDrawsTheShaderOutputAndFollowsItsValues) {
    material.shader = UiShaders::kLantern;
    material.SetFloat("_FillAmount", 0.5f);
    image->material = &material;
    RunFrames(1);
    // An id of 0 means no shaded image, and the raster is fetched by this id next, so going on
    // without one would be pointless.
    ASSERT_NE(image->shadedImage(), 0u);
    EXPECT_EQ(Drawn().kind, engine::TextureKey::Kind::Sprite);
    EXPECT_EQ(Drawn().a, image->shadedImage());
    Raster r = engine::Sprites::RasterFor(image->shadedImage(), 0);
    ASSERT_EQ(r.width, 40);
    ASSERT_EQ(r.height, 80);
    EXPECT_EQ(r.AlphaAt(0, 79), 1.0f);
    EXPECT_EQ(r.AlphaAt(0, 0), 0.0f);

    // The material is changed in place and the image is not told; the next frame has to notice the
    // new value by itself.
    material.SetFloat("_FillAmount", 1);
    RunFrames(1);
    // The id is asked for again, so the test holds whether shading again keeps the id or gives a
    // new one.
    r = engine::Sprites::RasterFor(image->shadedImage(), 0);
    EXPECT_EQ(r.AlphaAt(0, 0), 1.0f) << "shaded again from the new value";

    image->material = nullptr;
    RunFrames(1);
    EXPECT_EQ(Drawn().kind, engine::TextureKey::Kind::None) << "plain again";
    EXPECT_EQ(image->shadedImage(), 0u);
}

TEST_F(ShadedImageTest, AnUnknownShaderDrawsPlainAndLogsOnce) {
    material.shader = "UI/NoSuchShader";
    image->material = &material;
    RunFrames(3);
    // A changed value gives the image a reason to shade again, which must not bring a second line
    // of log over the five frames.
    material.SetFloat("_FillAmount", 0.2f);
    RunFrames(2);
    EXPECT_EQ(Drawn().kind, engine::TextureKey::Kind::None);
    EXPECT_EQ(image->shadedImage(), 0u);
    EXPECT_EQ(Warnings("UI/NoSuchShader"), 1);
}

TEST_F(ShadedImageTest, AShaderThatFailsDrawsPlainAndLogs) {
    // The exception has to be caught while the frame is drawn; if it left `RunFrames`, the test
    // would end there. Its message must reach the log.
    UiShaders::Register("UI/Broken", [](const engine::ShaderInput&, Raster&) {
        throw std::runtime_error("out of ink");
    });
    material.shader = "UI/Broken";
    image->material = &material;
    RunFrames(1);
    EXPECT_EQ(Drawn().kind, engine::TextureKey::Kind::None);
    EXPECT_EQ(Warnings("out of ink"), 1);
}

TEST_F(ShadedImageTest, ALargeImageIsShadedAtFewerPixels) {
    // Twice as high as wide: the longer side is held to `kMaxShadedSide` and the width shrinks by
    // the same factor, so the proportions stay.
    engine::ui::RectOf(image->object()).sizeDelta = {400, 800};
    material.shader = UiShaders::kScreenHit;
    image->material = &material;
    RunFrames(1);
    Raster r = engine::Sprites::RasterFor(image->shadedImage(), 0);
    EXPECT_EQ(r.width, engine::ui::Image::kMaxShadedSide / 2);
    EXPECT_EQ(r.height, engine::ui::Image::kMaxShadedSide);
}

}  // namespace
}  // namespace dusk::test
