// The alignment points over a rectangle's corners and the screen's, and the canvas update
// that leaves temporary settings alone.
#include <gtest/gtest.h>

#include <string>

#include "core/util/CanvasSettings.h"
#include "core/util/Extensions.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using engine::Vec3;

struct AlignmentCase {
    const char* name;
    Alignment alignment;
    Vec3 rectangle;  // over the corners (0,0) (0,100) (200,100) (200,0), z 1 to 4
    Vec3 screen;     // over the 540 x 960 screen
};
void PrintTo(const AlignmentCase& c, std::ostream* os) { *os << c.name; }

class AlignmentTable : public EngineTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(AlignmentTable, PicksTheCornerEdgeMiddleOrCentre) {
    const AlignmentCase& c = GetParam();
    const Vec3 corners[4] = {{0, 0, 1}, {0, 100, 2}, {200, 100, 3}, {200, 0, 4}};
    const Vec3 got = Extensions::Position(c.alignment, corners);
    EXPECT_EQ(got.x, c.rectangle.x);
    EXPECT_EQ(got.y, c.rectangle.y);
    EXPECT_EQ(got.z, c.rectangle.z);
    const Vec3 screen = Extensions::ScreenPosition(c.alignment);
    EXPECT_EQ(screen.x, c.screen.x);
    EXPECT_EQ(screen.y, c.screen.y);
    EXPECT_EQ(screen.z, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, AlignmentTable,
    ::testing::Values(
        AlignmentCase{"BottomLeft", Alignment::BottomLeft, {0, 0, 1}, {0, 0}},
        AlignmentCase{"MiddleLeft", Alignment::MiddleLeft, {0, 50, 1.5f}, {0, 480}},
        AlignmentCase{"TopLeft", Alignment::TopLeft, {0, 100, 2}, {0, 960}},
        AlignmentCase{"BottomCenter", Alignment::BottomCenter, {100, 0, 2.5f}, {270, 0}},
        AlignmentCase{"MiddleCenter", Alignment::MiddleCenter, {100, 50, 2.5f}, {270, 480}},
        AlignmentCase{"TopCenter", Alignment::TopCenter, {100, 100, 2.5f}, {270, 960}},
        AlignmentCase{"BottomRight", Alignment::BottomRight, {200, 0, 4}, {540, 0}},
        AlignmentCase{"MiddleRight", Alignment::MiddleRight, {200, 50, 3.5f}, {540, 480}},
        AlignmentCase{"TopRight", Alignment::TopRight, {200, 100, 3}, {540, 960}},
        AlignmentCase{"UnknownIsTheFirstCorner", static_cast<Alignment>(42), {0, 0, 1}, {0, 0}}),
    [](const auto& i) { return std::string(i.param.name); });

class UpdateCanvasTest : public EngineTest {};

TEST_F(UpdateCanvasTest, AppliesPlainSettingsAndLeavesTemporaryOnesAlone) {
    engine::ui::Canvas& canvas =
        LoadEmptyScene().CreateObject("C").AddComponent<engine::ui::Canvas>();
    EXPECT_FALSE(Extensions::UpdateCanvas(nullptr, tutorial::CanvasSettings::Tutorial()));
    EXPECT_TRUE(Extensions::UpdateCanvas(&canvas, {"Tutorial", true, 5, true}));
    EXPECT_EQ(tutorial::CanvasSettings::Canvas(canvas, false),
              (tutorial::CanvasSettings{"Default", false, 0, false}));
    EXPECT_FALSE(Extensions::UpdateCanvas(&canvas, {"Tutorial", true, 5, false}));
    EXPECT_EQ(tutorial::CanvasSettings::Canvas(canvas, true),
              (tutorial::CanvasSettings{"Tutorial", true, 5, true}));
}

}  // namespace
}  // namespace dusk::test
