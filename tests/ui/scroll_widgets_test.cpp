// The scroll, canvas and floating widgets: edge indicators and arrows of horizontal lists, the
// fading map arrows, and the campaign map's guide, which reads where the next stage lies
// against the viewport and never scrolls by a zero divisor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/map/FloatingUITween.h"
#include "campaign/map/MagneticCampaignMapArrow.h"
#include "engine/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui_fixture.h"
#include "ui/HorizontalScrollEdges.h"
#include "ui/ScrollRectArrows.h"

namespace dusk {
namespace {

using engine::SceneObject;
using Fade = FloatingUITween::FadeState;
using Direction = MagneticCampaignMapArrow::OutsideViewDirection;

class ScrollWidgetTest : public test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas("Canvas");
    }
    // A 200 x 100 horizontal list over 600 units of content.
    engine::ui::ScrollView& HorizontalList(SceneObject*& content) {
        SceneObject& view = Box(*canvas, "List", 0, 0, 200, 100);
        view.AddComponent<engine::ui::Image>();
        auto& scroll = view.AddComponent<engine::ui::ScrollView>();
        scroll.vertical = false;
        scroll.inertia = false;
        // Puts the content inside the view and hands it back through the parameter. Inertia is off
        // so that a position set by a test is not carried on by the scroll view in the following
        // frames.
        content = &Box(view, "Content", 0, 0, 600, 100);
        scroll.content = &engine::ui::RectOf(*content);
        return scroll;
    }
    SceneObject* canvas = nullptr;
};

TEST_F(ScrollWidgetTest, EdgeIndicatorsOneFrameAfterStartShowTheListAtItsLeftEnd) {
    SceneObject& content = Box(*canvas, "Row", 0, 0, 600, 100);
    // Kept inactive until Left and Right are assigned, so that the widget starts with both edges
    // in place; added to an active object it could start before they are set.
    content.SetActive(false);
    auto& edges = content.AddComponent<HorizontalScrollEdges>();
    edges.Left = &Box(*canvas, "LeftEdge", 0, 0, 10, 10);
    edges.Right = &Box(*canvas, "RightEdge", 0, 0, 10, 10);
    content.SetActive(true);
    RunFrames(3);  // placed a frame after start, shown by the next tick
    EXPECT_FLOAT_EQ(engine::ui::RectOf(content).anchoredPosition().x, 300);
    EXPECT_FALSE(edges.Left->activeSelf());
    EXPECT_TRUE(edges.Right->activeSelf());
    engine::ui::RectOf(content).SetAnchoredPosition({-300, 0});  // scrolled to the right end
    RunFrames(1);
    EXPECT_TRUE(edges.Left->activeSelf());
    EXPECT_FALSE(edges.Right->activeSelf());
}

struct EdgeCase {
    const char* name;
    float width;  // of the content, in a view 200 wide
    float x;      // its anchored position from the view's left edge (its centre)
    bool left, right;
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class EdgeIndicatorTest : public ScrollWidgetTest, public testing::WithParamInterface<EdgeCase> {};

// An edge shows only where content lies beyond the view: a row that fits shows neither, and at
// its right end the right one goes (its right end is in view, though it is not past the left).
TEST_P(EdgeIndicatorTest, AnEdgeShowsWhereContentLiesBeyondTheView) {
    const EdgeCase& c = GetParam();
    SceneObject& view = Box(*canvas, "View", 0, 0, 200, 100);
    SceneObject& content = view.CreateChild("Row");
    auto& rt = engine::ui::RectOf(content);
    // Anchors on the left edge and a centred pivot make x the distance from the view's left edge
    // to the row's centre, as the cases give it: a row 600 wide at x 300 starts exactly at the
    // edge.
    rt.anchorMin = rt.anchorMax = {0, 0.5f};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = {c.width, 100};
    auto& edges = content.AddComponent<HorizontalScrollEdges>();
    edges.Left = &Box(*canvas, "LeftEdge", 0, 0, 10, 10);
    edges.Right = &Box(*canvas, "RightEdge", 0, 0, 10, 10);
    // The widget places a new row at its left end a frame after start, so the case's position is
    // set only after these frames; set earlier, it would be overwritten.
    RunFrames(3);
    rt.SetAnchoredPosition({c.x, 0});
    RunFrames(1);
    EXPECT_EQ(edges.Left->activeSelf(), c.left);
    EXPECT_EQ(edges.Right->activeSelf(), c.right);
}

// The view spans 0..200. 600 wide at x 100, the row covers -200..400 and sticks out on both sides;
// at -100 it covers -400..200, so its right end touches the edge and the right indicator goes. 150
// wide at 75, it covers 0..150 and fits.
INSTANTIATE_TEST_SUITE_P(Rows, EdgeIndicatorTest,
                         testing::Values(EdgeCase{"fits", 150, 75, false, false},
                                         EdgeCase{"at its left end", 600, 300, false, true},
                                         EdgeCase{"in the middle", 600, 100, true, true},
                                         EdgeCase{"at its right end", 600, -100, true, false}),
                         [](const auto& p) {
                             std::string n = p.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST_F(ScrollWidgetTest, ARowRefilledToAnotherWidthShowsItsLeftEndAgain) {
    SceneObject& content = Box(*canvas, "Row", 0, 0, 600, 100);
    content.AddComponent<HorizontalScrollEdges>();
    RunFrames(3);
    engine::ui::RectOf(content).SetAnchoredPosition({-100, 0});  // scrolled
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine::ui::RectOf(content).anchoredPosition().x, -100)
        << "a scroll of the same row stays";
    // A change of width is what tells a refilled row from a scrolled one: the move to -100 above
    // was kept, but at 800 units the row goes back to half its width, 400.
    engine::ui::RectOf(content).sizeDelta = {800, 100};
    RunFrames(1);
    EXPECT_FLOAT_EQ(engine::ui::RectOf(content).anchoredPosition().x, 400);
}

TEST_F(ScrollWidgetTest, ScrollArrowsShowNeitherArrowWhileTheListFitsItsView) {
    SceneObject* content = nullptr;
    engine::ui::ScrollView& scroll = HorizontalList(content);
    engine::ui::RectOf(*content).sizeDelta = {150, 100};
    SceneObject& left = Box(*canvas, "Left", 0, 0, 10, 10);
    SceneObject& right = Box(*canvas, "Right", 0, 0, 10, 10);
    auto& arrows = scroll.object().AddComponent<ScrollRectArrows>();
    arrows.Left = &left;
    arrows.Right = &right;
    arrows.initialized = true;  // as after a first move
    RunFrames(2);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf()) << "nothing lies to the right";
    engine::ui::RectOf(*content).sizeDelta = {600, 100};
    RunFrames(2);
    EXPECT_TRUE(right.activeSelf()) << "grown past its view, the list leads on";
}

TEST_F(ScrollWidgetTest, ScrollArrowsKeepTheLeftArrowUntilTheListHasMovedOnce) {
    SceneObject* content = nullptr;
    engine::ui::ScrollView& scroll = HorizontalList(content);
    SceneObject& left = Box(*canvas, "Left", 0, 0, 10, 10);
    SceneObject& right = Box(*canvas, "Right", 0, 0, 10, 10);
    scroll.object().SetActive(false);
    auto& arrows = scroll.object().AddComponent<ScrollRectArrows>();
    arrows.Left = &left;
    arrows.Right = &right;
    scroll.object().SetActive(true);
    RunFrames(3);
    EXPECT_TRUE(left.activeSelf()) << "as the editor left it, though the list is at 0";
    EXPECT_TRUE(right.activeSelf());
    EXPECT_FALSE(arrows.initialized);
    // This first move sets initialized. From then on the left arrow follows the position: back at
    // 0 it is hidden, although at the start it stayed visible at that same 0.
    scroll.SetHorizontalNormalizedPosition(1);
    RunFrames(2);
    EXPECT_TRUE(arrows.initialized);
    EXPECT_TRUE(left.activeSelf());
    EXPECT_FALSE(right.activeSelf());
    scroll.SetHorizontalNormalizedPosition(0);
    RunFrames(2);
    EXPECT_FALSE(left.activeSelf());
    EXPECT_TRUE(right.activeSelf());
}

// The campaign map: a 200 x 400 viewport over 1000 units of ten stage entries, the guide's
// three arrows, and a next-stage marker placed in the canvas.
class MapArrowTest : public ScrollWidgetTest {
  protected:
    void SetUp() override {
        ScrollWidgetTest::SetUp();
        campaign = CampaignManager::Instance();
        ASSERT_NE(campaign, nullptr);
        ASSERT_FALSE(campaign->kingdoms.empty());
        // Points into the campaign's own data, so a test that completes stages here changes what
        // the guide reads. The ten default entries match the ten stage boxes below.
        progress = &campaign->kingdoms[0]->Progress(campaign->currentDifficulty);
        progress->progress.assign(10, StageProgress{});

        SceneObject& view = Box(*canvas, "Map", 0, 0, 200, 400);
        view.AddComponent<engine::ui::Image>();
        scroll = &view.AddComponent<engine::ui::ScrollView>();
        scroll->horizontal = false;
        scroll->inertia = false;
        SceneObject& content = Box(view, "Content", 0, 0, 200, 1000);
        for (int i = 0; i < 10; ++i)
            Box(content, "Stage" + std::to_string(i), 0, 100.0f * i, 200, 100);
        scroll->content = &engine::ui::RectOf(content);
        marker = &Box(*canvas, "Next", 50, 380, 20, 40);  // across the top edge

        guideObject = &scene->CreateObject("Guide");
        guideObject->SetActive(false);
        // The guide has to exist before the arrows, because Arrow stores its pointer in them, and
        // it stays inactive until its rectangles and arrows are wired.
        guide = &guideObject->AddComponent<MagneticCampaignMapArrow>();
        guide->scrollRect = scroll;
        guide->contentPanel = &engine::ui::RectOf(content);
        guide->aboveCheckRect = guide->belowCheckRect = &engine::ui::RectOf(*marker);
        guide->belowArrow = Arrow("Below");
        guide->aboveArrow = Arrow("Above");
        guide->mapArrow = Arrow("MapArrow");
        RunFrames(1);  // the rectangles placed before the guide first looks
        guideObject->SetActive(true);
        RunFrames(1);
    }
    FloatingUITween* Arrow(const char* name) {
        SceneObject& o = Box(*canvas, name, 0, 0, 20, 20);
        o.SetActive(false);
        auto& group = o.AddComponent<engine::ui::CanvasGroup>();
        group.alpha = 0;
        auto& arrow = o.AddComponent<FloatingUITween>();
        arrow.fadeGroup = &group;
        // State and alpha have to agree: the arrow starts fully faded out, with alpha 0. Its
        // object is inactive while the fields are set and is switched on at the end, so at first
        // an arrow is hidden by its alpha and not by the object's switch.
        arrow.fadeState = Fade::FadedOut;
        arrow.magneticCampaignManager = guide;
        o.SetActive(true);
        return &arrow;
    }
    void MoveMarker(float y) { engine::ui::RectOf(*marker).SetAnchoredPosition({50, y}); }
    // A fade takes 0.5 s, and one that runs finishes before the next starts.
    static void Settle() { RunFrames(80); }

    CampaignManager* campaign = nullptr;
    KingdomDifficultyProgress* progress = nullptr;
    engine::ui::ScrollView* scroll = nullptr;
    SceneObject* marker = nullptr;
    SceneObject* guideObject = nullptr;
    MagneticCampaignMapArrow* guide = nullptr;
};

struct MarkerCase {
    const char* name;
    float y;  // the marker's lower edge; it is 40 tall and the viewport spans 0..400
    bool outside;
    Direction direction;
    Fade above, below, map;
};
void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class MarkerPlaces : public MapArrowTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerPlaces, TheStatusAndTheArrowsFollowWhereTheNextStageLies) {
    const MarkerCase& c = GetParam();
    MoveMarker(c.y);
    // Asked right after the move, before another frame, so the status must come from the
    // rectangles as they are now and not from a value the guide kept.
    const MagneticCampaignMapArrow::ViewportStatus status = guide->GetViewportStatus();
    EXPECT_EQ(status.outsideView, c.outside);
    EXPECT_EQ(status.direction, c.direction);
    // The guide already had a frame in SetUp with the marker across the top edge, so the map arrow
    // may be fading in and must finish before it can fade out for a marker outside.
    Settle();
    EXPECT_EQ(guide->aboveArrow->fadeState, c.above);
    EXPECT_EQ(guide->belowArrow->fadeState, c.below);
    EXPECT_EQ(guide->mapArrow->fadeState, c.map);
    EXPECT_FLOAT_EQ(guide->mapArrow->fadeGroup->alpha, c.map == Fade::FadedIn ? 1 : 0);
}

// With a height of 40, y 380 covers 380..420 and still overlaps the view, so it does not count as
// outside and gets the map arrow. 450 begins above 400; -60 ends at -20, below 0. In each case one
// arrow is faded in and the other two are out.
INSTANTIATE_TEST_SUITE_P(
    Map, MarkerPlaces,
    ::testing::Values(MarkerCase{"AcrossTheTopEdge", 380, false, Direction::None, Fade::FadedOut,
                                 Fade::FadedOut, Fade::FadedIn},
                      MarkerCase{"WhollyAbove", 450, true, Direction::Above, Fade::FadedIn,
                                 Fade::FadedOut, Fade::FadedOut},
                      MarkerCase{"WhollyBelow", -60, true, Direction::Below, Fade::FadedOut,
                                 Fade::FadedIn, Fade::FadedOut},
                      MarkerCase{"InsideTheView", 100, false, Direction::None, Fade::FadedOut,
                                 Fade::FadedOut, Fade::FadedIn}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(MapArrowTest, WithEveryStageClearedNoArrowIsShown) {
    for (StageProgress& s : progress->progress) s.state = StageState::Completed;
    RunFrames(1);
    // Clearing hides the arrows through their objects and not through a fade alone, so fadeState
    // does not tell whether an arrow is visible: these two are expected as FadedIn while inactive,
    // the map arrow as FadedOut.
    for (FloatingUITween* a : {guide->aboveArrow.get(), guide->belowArrow.get()}) {
        EXPECT_FALSE(a->object().activeSelf());
        EXPECT_EQ(a->fadeState, Fade::FadedIn);
    }
    EXPECT_FALSE(guide->mapArrow->object().activeSelf());
    EXPECT_EQ(guide->mapArrow->fadeState, Fade::FadedOut);
}

TEST_F(MapArrowTest, AKingdomWithoutProgressLeavesTheArrowsAsTheyAre) {
    for (StageProgress& s : progress->progress) s.state = StageState::Completed;
    guide->kingdomIndex = 99;  // kingdom 0 is all cleared, but it is not the guide's kingdom
    // For a known kingdom this position would fade in the above arrow, so its unchanged state
    // shows that the guide did not act without progress to read.
    MoveMarker(450);
    Settle();
    EXPECT_TRUE(guide->mapArrow->object().activeSelf());
    EXPECT_TRUE(guide->aboveArrow->object().activeSelf());
    EXPECT_EQ(guide->aboveArrow->fadeState, Fade::FadedOut) << "no fade for an unknown kingdom";
}

TEST_F(MapArrowTest, AFadingArrowIgnoresASecondFadeAndTapsUntilFullyIn) {
    guideObject->SetActive(false);  // the guide would fade the arrows itself
    FloatingUITween& arrow = *guide->mapArrow;
    arrow.Fade(true);
    EXPECT_EQ(arrow.fadeState, Fade::Fading);
    RunFrames(10);
    // Neither call may take effect while the first fade runs. The second fade is dropped and not
    // queued, or the arrow would end faded out below.
    arrow.Fade(false);
    arrow.ButtonPressed();
    EXPECT_FALSE(engine::Tweens::IsTweening(*guideObject)) << "a tap while fading scrolls nothing";
    Settle();
    EXPECT_EQ(arrow.fadeState, Fade::FadedIn);
    EXPECT_FLOAT_EQ(arrow.fadeGroup->alpha, 1);
    EXPECT_TRUE(arrow.fadeGroup->blocksRaycasts);
    guideObject->SetActive(true);
    arrow.ButtonPressed();
    EXPECT_TRUE(engine::Tweens::IsTweening(*guideObject)) << "fully in, a tap scrolls the map";
}

TEST_F(MapArrowTest, ScrollingToAStageMovesTheMapFromTheBottom) {
    scroll->SetVerticalNormalizedPosition(0);
    RunFrames(1);
    // Ten entries have nine gaps, so index 3 lies at 3 / 9 = 0.333 of the way up, which is 200 of
    // the 600 units by which the content exceeds the viewport. Starting from 0 makes the movement
    // visible in the result.
    guide->ScrollToIndex(3);  // 3 of 9 gaps
    RunFrames(40);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 3.0f / 9, 1e-3);
}

struct ZeroDivisorCase {
    const char* name;
    int entries;
    float contentHeight;
};
void PrintTo(const ZeroDivisorCase& c, std::ostream* os) { *os << c.name; }

class ZeroDivisors : public MapArrowTest, public ::testing::WithParamInterface<ZeroDivisorCase> {};

TEST_P(ZeroDivisors, DoNotScrollAndPutNoNaNIntoTheScrollView) {
    const ZeroDivisorCase& c = GetParam();
    SceneObject& content = scroll->content->object();
    // DestroyNow has to take the child out at once, so that childCount falls with each pass; a
    // deferred destroy would leave the loop running forever. The cast avoids comparing signed with
    // unsigned.
    while (static_cast<int>(content.childCount()) > c.entries)
        engine::Engine::DestroyNow(content.child(content.childCount() - 1));
    scroll->content->sizeDelta.y = c.contentHeight;
    RunFrames(1);
    const float before = scroll->verticalNormalizedPosition();
    guide->ArrowPressed();
    guide->ScrollToIndex(1);
    // Half way is a proper target in tall content however few its entries are, so this call is
    // expected to do nothing only where there is no height to scroll.
    if (c.contentHeight <= 400) guide->ScrollToNormalizedPosition(0.5f);
    RunFrames(40);
    EXPECT_FALSE(engine::Tweens::IsTweening(*guideObject));
    const float after = scroll->verticalNormalizedPosition();
    EXPECT_TRUE(std::isfinite(after));
    EXPECT_EQ(after, before);
    EXPECT_TRUE(std::isfinite(scroll->content->anchoredPosition().y));
}

// One entry leaves 1 - 1 = 0 gaps to divide by, and content 400 tall leaves 400 - 400 = 0 units to
// scroll. The values just past zero are covered too: no entry gives -1 gaps and a height of 300
// gives -100 units, and neither may start a scroll.
INSTANTIATE_TEST_SUITE_P(Map, ZeroDivisors,
                         ::testing::Values(ZeroDivisorCase{"OneStageEntry", 1, 1000},
                                           ZeroDivisorCase{"NoStageEntry", 0, 1000},
                                           ZeroDivisorCase{"ContentAsTallAsTheViewport", 10, 400},
                                           ZeroDivisorCase{"ContentShorterThanTheViewport", 10,
                                                           300}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace dusk
