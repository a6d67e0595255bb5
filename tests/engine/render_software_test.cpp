// Drawing on SDL's software renderer: upright rectangles go as fills and blits cut to the
// screen and the clip, what is off screen, transparent or under an opaque full-screen
// rectangle is skipped, and the picture is the one the list describes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprites.h"
#include "engine/sdl/SdlDrawer.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace engine;

constexpr int kW = 120, kH = 90;

class SoftwareDrawing : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        drawer = std::make_unique<SdlDrawer>(renderer);
    }
    void TearDown() override {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        EngineTest::TearDown();
    }
    // The drawn pixel at a screen point (y up), as 0xRRGGBB.
    uint32_t At(int x, int y) const {
        const auto* row =
            static_cast<const uint8_t*>(surface->pixels) + (kH - 1 - y) * surface->pitch;
        uint32_t p;
        std::memcpy(&p, row + x * 4, 4);
        return p & 0xFFFFFF;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
};

bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 3)
            return false;
    return true;
}

struct Probe {
    int x, y;  // screen point, y up
    uint32_t rgb;
};

struct Case {
    const char* what;
    std::function<void(DrawList&)> fill;
    SdlDrawer::Counts counts;
    std::vector<Probe> probes;
};

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr uint32_t kBack = 0x000000;

TEST_F(SoftwareDrawing, RectanglesAreCutCulledAndCoveredAsTheListSays) {
    const std::vector<Case> cases = {
        {"a rectangle off screen is not drawn",
         [](DrawList& l) {
             l.AddRect({-60, -50, 30, 20}, kRed);
         },
         {.skipped = 2, .cleared = true},
         {{1, 1, kBack}}},
        {"one over the edge is cut to the screen",
         [](DrawList& l) {
             l.AddRect({-10, 10, 30, 20}, kRed);
         },
         {.fills = 1, .cleared = true},
         {{5, 15, 0xFF0000}, {25, 15, kBack}, {5, 35, kBack}}},
        {"an opaque rectangle over the screen hides what lies under it, and the clear",
         [](DrawList& l) {
             l.AddRect({10, 10, 20, 20}, kGreen);
             l.AddRect({-5, -5, kW + 10, kH + 10}, kBlue);
             l.AddRect({50, 50, 10, 10}, kRed);
         },
         {.fills = 2, .skipped = 2},
         {{15, 15, 0x0000FF}, {55, 55, 0xFF0000}}},
        {"a see-through one does not hide anything",
         [](DrawList& l) {
             l.AddRect({10, 10, 20, 20}, kGreen);
             l.AddRect({0, 0, kW, kH}, {0, 0, 1, 0.5f});
         },
         {.fills = 2, .cleared = true},
         {{15, 15, 0x008080}, {60, 60, 0x000080}}},
        {"a transparent one is skipped",
         [](DrawList& l) {
             l.AddRect({10, 10, 20, 20}, {1, 1, 1, 0});
         },
         {.skipped = 2, .cleared = true},
         {{15, 15, kBack}}},
        {"the clip cuts a rectangle",
         [](DrawList& l) {
             l.SetClip(Rect{20, 20, 30, 30});
             l.AddRect({0, 0, kW, kH}, kRed);
             l.SetClip(std::nullopt);
         },
         {.fills = 1, .cleared = true},
         {{25, 25, 0xFF0000}, {10, 25, kBack}, {25, 60, kBack}}},
        {"a turned quad goes as triangles, culled when off screen",
         [](DrawList& l) {
             const Vec2 diamond[4] = {{40, 20}, {20, 40}, {40, 60}, {60, 40}};
             l.AddQuad({}, diamond, kGreen);
             const Vec2 away[4] = {{400, 20}, {380, 40}, {400, 60}, {420, 40}};
             l.AddQuad({}, away, kGreen);
         },
         {.triangles = 2, .skipped = 2, .cleared = true},
         {{40, 40, 0x00FF00}, {22, 22, kBack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.background = Color{0, 0, 0, 1};
        c.fill(list);
        drawer->Render(list, kW, kH);
        SDL_RenderPresent(renderer);
        const SdlDrawer::Counts& n = drawer->counts();
        EXPECT_EQ(n.blits, c.counts.blits);
        EXPECT_EQ(n.fills, c.counts.fills);
        EXPECT_EQ(n.triangles, c.counts.triangles);
        EXPECT_EQ(n.skipped, c.counts.skipped);
        EXPECT_EQ(n.cleared, c.counts.cleared);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(At(p.x, p.y), p.rgb)) << "at " << p.x << "," << p.y << ": " << std::hex
                                                   << At(p.x, p.y) << " not " << p.rgb;
    }
}

// A sprite is a blit from its place in the atlas, tinted; one half off screen shows its other
// half, and a mirrored one (drawn as triangles) shows the same colour.
TEST_F(SoftwareDrawing, SpritesBlitFromTheAtlasAndMirroredOnesStillShow) {
    const SpriteId id = Sprites::Id("SomethingUnknown");  // a placeholder of its own colour
    Sprites::Slot(Sprites::Id("SomethingBefore"), 64);    // so it does not start the page
    const uint32_t tint = PackColor(Sprites::Info(id).tint) >> 8;
    struct SpriteCase {
        const char* what;
        Vec2 quad[4];
        bool blit;
        int probeX;
    };
    const std::vector<SpriteCase> cases = {
        {"inside", {{10, 10}, {10, 74}, {74, 74}, {74, 10}}, true, 42},
        {"half off the left edge", {{-32, 10}, {-32, 74}, {32, 74}, {32, 10}}, true, 4},
        {"mirrored", {{74, 10}, {74, 74}, {10, 74}, {10, 10}}, false, 42},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.background = Color{0, 0, 0, 1};
        Sprites::Draw(list, id, c.quad, Color::White());
        drawer->Render(list, kW, kH);
        SDL_RenderPresent(renderer);
        EXPECT_EQ(drawer->counts().blits > 0, c.blit);
        EXPECT_EQ(drawer->counts().triangles > 0, !c.blit);
        // Low in the shape (narrow there), below a placeholder's label; the half off screen
        // shows the right half of its middle.
        EXPECT_TRUE(Near(At(c.probeX, 24), tint))
            << std::hex << At(c.probeX, 24) << " not " << tint;
    }
}

}  // namespace
}  // namespace dusk::test
