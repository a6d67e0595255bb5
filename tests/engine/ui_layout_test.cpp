// Rect transforms and layout results.
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using namespace engine;
using namespace engine::ui;

class UiLayoutTest : public UiTest {};

struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect expectedInParent;  // lower-left x, y and size inside a 400 x 200 parent at (0, 0)
};
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class RectCaseTest : public UiLayoutTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(RectCaseTest, RectFollowsAnchorsPivotAndOffsets) {
    const AnchorCase& c = GetParam();
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& parent = Box(canvas, "Parent", 0, 0, 400, 200);
    SceneObject& o = parent.CreateChild("Child");
    auto& rt = RectOf(o);
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.sizeDelta = c.sizeDelta;
    rt.SetAnchoredPosition(c.anchored);
    Vec3 w[4];
    rt.GetWorldCorners(w);
    EXPECT_NEAR(w[0].x, c.expectedInParent.x, 1e-3f);
    EXPECT_NEAR(w[0].y, c.expectedInParent.y, 1e-3f);
    EXPECT_NEAR(w[2].x - w[0].x, c.expectedInParent.width, 1e-3f);
    EXPECT_NEAR(w[2].y - w[0].y, c.expectedInParent.height, 1e-3f);
    // The offsets describe the same rectangle relative to the anchors.
    Vec2 aMin{400 * c.anchorMin.x, 200 * c.anchorMin.y};
    EXPECT_NEAR(rt.offsetMin().x, c.expectedInParent.x - aMin.x, 1e-3f);
    EXPECT_NEAR(rt.offsetMin().y, c.expectedInParent.y - aMin.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, RectCaseTest,
    ::testing::Values(
        AnchorCase{"Centred",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {100, 50},
                   {0, 0},
                   {150, 75, 100, 50}},
        AnchorCase{"CornerPivot", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 100, 50}},
        AnchorCase{
            "TopRightPivot", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-5, -5}, {295, 145, 100, 50}},
        AnchorCase{
            "Stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {10, 5, 380, 190}},
        AnchorCase{
            "StretchedWide", {0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {0, -10}, {0, 150, 400, 40}},
        AnchorCase{
            "HalfAnchors", {0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {100, 0, 200, 100}}),
    [](const ::testing::TestParamInfo<AnchorCase>& p) { return std::string(p.param.name); });

TEST_F(UiLayoutTest, OffsetSettersKeepTheOtherEdge) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& parent = Box(canvas, "Parent", 0, 0, 400, 200);
    auto& rt = RectOf(parent.CreateChild("Child"));
    rt.Stretch();
    rt.SetOffsetMin({10, 20});
    rt.SetOffsetMax({-30, -40});
    Rect r = rt.rect();
    EXPECT_FLOAT_EQ(r.width, 360);
    EXPECT_FLOAT_EQ(r.height, 140);
    EXPECT_FLOAT_EQ(rt.offsetMin().x, 10);
    EXPECT_FLOAT_EQ(rt.offsetMax().y, -40);
}

TEST_F(UiLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& o = Box(canvas, "Box", 10, 10, 50, 50);
    RunFrames(1);
    o.transform().SetLocalPosition(o.transform().localPosition() +
                                   Vec3{5, 7, 0});  // what a move tween does
    EXPECT_EQ(RectOf(o).anchoredPosition(), (Vec2{15, 17}));
    RunFrames(1);
    EXPECT_EQ(RectOf(o).anchoredPosition(), (Vec2{15, 17}));
}

TEST_F(UiLayoutTest, ScreenPointToLocalThroughRotationAndScale) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& o = Box(canvas, "Box", 100, 100, 100, 100);
    auto& rt = RectOf(o);
    rt.pivot = {0.5f, 0.5f};
    rt.SetAnchoredPosition({150, 150});
    o.transform().SetLocalRotation(90);
    o.transform().SetLocalScale({2, 2, 1});
    Vec2 local;
    ASSERT_TRUE(rt.ScreenPointToLocal({150, 170}, local));  // 20 up is +x after the turn
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

TEST_F(UiLayoutTest, SafeAreaAndScreenSize) {
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetSafeArea({0, 40, 540, 880});
    EXPECT_EQ(Screen::safeArea().yMax(), 920);
    SceneObject& canvas = MakeCanvas("Canvas");
    RunFrames(1);
    EXPECT_EQ(RectOf(canvas).rect().size(), (Vec2{540, 960}));
}

// --- layout groups ---------------------------------------------------------------------------

struct RowCase {
    const char* name;
    bool control, expand;
    float spacing;
    ChildAlignment align;
    std::vector<float> expectedX, expectedW;  // per child, within a 300-wide row
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RowCaseTest : public UiLayoutTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowCaseTest, HorizontalGroupPlacesChildren) {
    const RowCase& c = GetParam();
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& row = Box(canvas, "Row", 0, 0, 300, 50);
    auto& g = row.AddComponent<HorizontalLayoutGroup>();
    g.childControlWidth = c.control;
    g.childForceExpandWidth = c.expand;
    g.spacing = c.spacing;
    g.childAlignment = c.align;
    g.padding.left = 10;
    g.padding.right = 10;
    float widths[3] = {40, 60, 50};
    for (int i = 0; i < 3; ++i) {
        SceneObject& child = Box(row, "C" + std::to_string(i), 0, 0, widths[i], 20);
        auto& le = child.AddComponent<LayoutElement>();
        le.preferredWidth = widths[i];
    }
    RunFrames(1);
    for (size_t i = 0; i < 3; ++i) {
        Vec3 w[4];
        RectOf(row.child(i)).GetWorldCorners(w);
        EXPECT_NEAR(w[0].x, c.expectedX[i], 1e-3f) << "child " << i;
        EXPECT_NEAR(w[2].x - w[0].x, c.expectedW[i], 1e-3f) << "child " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowCaseTest,
    ::testing::Values(
        // 280 inside the padding; preferred total 150 + spacing.
        RowCase{
            "PreferredLeft", true, false, 5, ChildAlignment::TopLeft, {10, 55, 120}, {40, 60, 50}},
        RowCase{"PreferredCentred",
                true,
                false,
                5,
                ChildAlignment::Center,
                {70, 115, 180},
                {40, 60, 50}},
        RowCase{"PreferredRight",
                true,
                false,
                0,
                ChildAlignment::TopRight,
                {140, 180, 240},
                {40, 60, 50}},
        // Expand shares the 130 left over (280 - 150) equally.
        RowCase{"ExpandControlled",
                true,
                true,
                0,
                ChildAlignment::TopLeft,
                {10, 10 + 40 + 130.f / 3, 10 + 40 + 60 + 2 * 130.f / 3},
                {40 + 130.f / 3, 60 + 130.f / 3, 50 + 130.f / 3}},
        // Expand without control: cells grow, children keep their size, placed at the cell start.
        RowCase{"ExpandUncontrolled",
                false,
                true,
                0,
                ChildAlignment::TopLeft,
                {10, 10 + 40 + 130.f / 3, 10 + 40 + 60 + 2 * 130.f / 3},
                {40, 60, 50}}),
    [](const ::testing::TestParamInfo<RowCase>& p) { return std::string(p.param.name); });

TEST_F(UiLayoutTest, VerticalGroupStacksFromTheTopWithPadding) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& col = Box(canvas, "Col", 0, 0, 100, 400);
    auto& g = col.AddComponent<VerticalLayoutGroup>();
    g.childControlHeight = true;
    g.childControlWidth = true;
    g.childForceExpandHeight = false;
    g.spacing = 10;
    g.padding.top = 20;
    g.padding.left = 5;
    for (int i = 0; i < 3; ++i)
        Box(col, "R", 0, 0, 10, 10).AddComponent<LayoutElement>().preferredHeight = 50;
    RunFrames(1);
    for (size_t i = 0; i < 3; ++i) {
        Vec3 w[4];
        RectOf(col.child(i)).GetWorldCorners(w);
        EXPECT_NEAR(w[1].y, 400 - 20 - 60.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(w[2].y - w[0].y, 50, 1e-3f);
        EXPECT_NEAR(w[0].x, 5, 1e-3f);
        EXPECT_NEAR(w[2].x - w[0].x, 95, 1e-3f);
    }
    EXPECT_FLOAT_EQ(g.preferredSize(1), 20 + 3 * 50 + 2 * 10);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    std::vector<Vec2> expected;  // lower-left of the first four cells in a 250 x 250 grid
};
void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridCaseTest : public UiLayoutTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridCaseTest, GridPlacesCells) {
    const GridCase& c = GetParam();
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& grid = Box(canvas, "Grid", 0, 0, 250, 250);
    auto& g = grid.AddComponent<GridLayoutGroup>();
    g.cellSize = {50, 50};
    g.spacing = {10, 10};
    g.constraint = c.constraint;
    g.constraintCount = c.count;
    g.startCorner = c.corner;
    for (int i = 0; i < 4; ++i) Box(grid, "Cell", 0, 0, 1, 1);
    RunFrames(1);
    for (size_t i = 0; i < 4; ++i) {
        Vec3 w[4];
        RectOf(grid.child(i)).GetWorldCorners(w);
        EXPECT_NEAR(w[0].x, c.expected[i].x, 1e-3f) << "cell " << i;
        EXPECT_NEAR(w[0].y, c.expected[i].y, 1e-3f) << "cell " << i;
        EXPECT_NEAR(w[2].x - w[0].x, 50, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, GridCaseTest,
                         ::testing::Values(
                             // Four columns fit in 250 (4 * 60 - 10 = 230).
                             GridCase{"FlexibleFillsARow",
                                      GridLayoutGroup::Constraint::Flexible,
                                      0,
                                      GridLayoutGroup::Corner::UpperLeft,
                                      {{0, 200}, {60, 200}, {120, 200}, {180, 200}}},
                             GridCase{"TwoColumns",
                                      GridLayoutGroup::Constraint::FixedColumnCount,
                                      2,
                                      GridLayoutGroup::Corner::UpperLeft,
                                      {{0, 200}, {60, 200}, {0, 140}, {60, 140}}},
                             GridCase{"OneRow",
                                      GridLayoutGroup::Constraint::FixedRowCount,
                                      1,
                                      GridLayoutGroup::Corner::UpperLeft,
                                      {{0, 200}, {60, 200}, {120, 200}, {180, 200}}},
                             GridCase{"TwoColumnsFromLowerRight",
                                      GridLayoutGroup::Constraint::FixedColumnCount,
                                      2,
                                      GridLayoutGroup::Corner::LowerRight,
                                      {{60, 140}, {0, 140}, {60, 200}, {0, 200}}}),
                         [](const ::testing::TestParamInfo<GridCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(UiLayoutTest, ContentSizeFitterWrapsAGroupOfLabels) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& col = Box(canvas, "Col", 0, 0, 200, 10);
    auto& g = col.AddComponent<VerticalLayoutGroup>();
    g.childControlHeight = g.childControlWidth = true;
    g.childForceExpandHeight = false;
    auto& fit = col.AddComponent<ContentSizeFitter>();
    fit.verticalFit = FitMode::PreferredSize;
    auto& a = Box(col, "A", 0, 0, 1, 1).AddComponent<Label>();
    a.text = "short";
    auto& b = Box(col, "B", 0, 0, 1, 1).AddComponent<Label>();
    b.text = "a much longer line that has to wrap inside two hundred points";
    RunFrames(1);
    float h = RectOf(col).rect().height;
    EXPECT_GT(b.preferredHeight(), a.preferredHeight() * 1.5f);  // it wrapped
    EXPECT_NEAR(h, a.preferredHeight() + b.preferredHeight(), 0.01f);
}

TEST_F(UiLayoutTest, ImmediateRebuildWithoutAFrame) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& row = Box(canvas, "Row", 0, 0, 300, 50);
    row.AddComponent<HorizontalLayoutGroup>().childForceExpandWidth = false;
    Box(row, "A", 0, 0, 40, 20);
    SceneObject& b = Box(row, "B", 0, 0, 40, 20);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    EXPECT_FLOAT_EQ(RectOf(b).anchoredPosition().x, 40);  // its pivot is its left edge
}

struct AspectCase {
    AspectMode mode;
    Vec2 expected;  // size in a 400 x 200 parent, ratio 1 (and 100 x 100 own size)
};

TEST_F(UiLayoutTest, AspectRatioFitterModes) {
    const AspectCase cases[] = {{AspectMode::WidthControlsHeight, {100, 100}},
                                {AspectMode::FitInParent, {200, 200}},
                                {AspectMode::EnvelopeParent, {400, 400}}};
    for (const AspectCase& c : cases) {
        Engine::Get().Reset();
        SetUp();
        SceneObject& canvas = MakeCanvas("Canvas");
        SceneObject& parent = Box(canvas, "Parent", 0, 0, 400, 200);
        SceneObject& o = Box(parent, "O", 0, 0, 100, 30);
        auto& f = o.AddComponent<AspectRatioFitter>();
        f.aspectMode = c.mode;
        f.aspectRatio = 1;
        RunFrames(1);
        EXPECT_EQ(RectOf(o).rect().size(), c.expected) << static_cast<int>(c.mode);
    }
}

}  // namespace
}  // namespace dusk::test
