// The radial layout: children on a circle from the start angle, placed by the pass when a
// setting changes and at once on Recompute; inactive children take no slot.
#include <gtest/gtest.h>

#include "engine/ui/RadialLayout.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using namespace engine;
using namespace engine::ui;

class RadialLayoutTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneObject& canvas = MakeCanvas("Canvas");
        ring = &Box(canvas, "Ring", 100, 100, 200, 200);
        layout = &ring->AddComponent<RadialLayout>();
        layout->radius = 50;
        for (const char* n : {"A", "B", "C", "D"}) Box(*ring, n, 0, 0, 20, 20);
    }
    Vec2 At(int i) const { return RectOf(ring->child(i)).anchoredPosition(); }
    SceneObject* ring = nullptr;
    RadialLayout* layout = nullptr;
};

void ExpectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST_F(RadialLayoutTest, ThePassPlacesChildrenAQuarterTurnApartFromTheStartAngle) {
    layout->startAngle = 90;
    RunFrames(1);
    ExpectNear(At(0), {0, 50});
    ExpectNear(At(1), {-50, 0});
    ExpectNear(At(2), {0, -50});
    ExpectNear(At(3), {50, 0});
}

TEST_F(RadialLayoutTest, RecomputeFollowsANewStartAngleWithoutAFrameAndSkipsInactiveChildren) {
    RunFrames(1);
    ring->child(1).SetActive(false);
    layout->startAngle = 180;
    layout->Recompute();
    ExpectNear(At(0), {-50, 0});
    ExpectNear(At(2), {0, -50});
    ExpectNear(At(3), {50, 0});
}

}  // namespace
}  // namespace dusk::test
