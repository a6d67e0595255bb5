// Hit testing and pointer-event routing through overlapping canvases and canvas groups.
#include <functional>
#include <string>

#include "engine/fx/Camera.h"
#include "engine/fx/SortingLayers.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using namespace engine;
using namespace engine::ui;

// Two canvases, each with a button over the same spot (100..300 x 100..300).
class UiEventsTest : public UiTest {
  public:
    void Build() {
        lower = &MakeCanvas("Lower", 0);
        upper = &MakeCanvas("Upper", 1);
        lowerButton = &AddButton(*lower, "LowerButton");
        upperButton = &AddButton(*upper, "UpperButton");
    }
    SceneObject& AddButton(SceneObject& parent, const std::string& name) {
        SceneObject& o = Box(parent, name, 100, 100, 200, 200);
        o.AddComponent<Image>();
        o.AddComponent<Button>().onClick.AddLambda([this, name] { clicked += name + ";"; });
        return o;
    }
    SceneObject *lower = nullptr, *upper = nullptr, *lowerButton = nullptr, *upperButton = nullptr;
    std::string clicked;
};

struct RouteCase {
    const char* name;
    std::function<void(UiEventsTest&)> setup;
    const char* expected;  // buttons clicked by one tap at (200, 200)
};
void PrintTo(const RouteCase& c, std::ostream* os) { *os << c.name; }

class UiRouteTest : public UiEventsTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(UiRouteTest, TapReachesTheTopmostTarget) {
    Build();
    GetParam().setup(*this);
    Tap({200, 200});
    EXPECT_EQ(clicked, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Routing, UiRouteTest,
    ::testing::Values(
        RouteCase{"HigherSortingOrderWins", [](UiEventsTest&) {}, "UpperButton;"},
        RouteCase{"SortingOrderSwapped",
                  [](UiEventsTest& f) { f.lower->GetComponent<Canvas>()->sortingOrder = 5; },
                  "LowerButton;"},
        RouteCase{"SortingLayerBeatsOrder",
                  [](UiEventsTest& f) {
                      SortingLayers::Define({"Default", "Tutorial"});
                      f.lower->GetComponent<Canvas>()->sortingLayerName = "Tutorial";
                      f.upper->GetComponent<Canvas>()->sortingOrder = 100;
                  },
                  "LowerButton;"},
        RouteCase{
            "GroupNotBlockingLetsTapsThrough",
            [](UiEventsTest& f) { f.upper->AddComponent<CanvasGroup>().blocksRaycasts = false; },
            "LowerButton;"},
        RouteCase{
            "NonInteractableGroupStillBlocks",
            [](UiEventsTest& f) { f.upper->AddComponent<CanvasGroup>().interactable = false; }, ""},
        RouteCase{
            "NonInteractableButtonBlocks",
            [](UiEventsTest& f) { f.upperButton->GetComponent<Button>()->interactable = false; },
            ""},
        RouteCase{
            "RaycasterOffPassesToLower",
            [](UiEventsTest& f) { f.upper->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
            "LowerButton;"},
        RouteCase{"DisabledCanvasHidesItsButton",
                  [](UiEventsTest& f) { f.upper->GetComponent<Canvas>()->SetEnabled(false); },
                  "LowerButton;"},
        RouteCase{"InactiveButtonIsNoTarget",
                  [](UiEventsTest& f) { f.upperButton->SetActive(false); }, "LowerButton;"},
        RouteCase{
            "GraphicNotATargetPassesThrough",
            [](UiEventsTest& f) { f.upperButton->GetComponent<Image>()->raycastTarget = false; },
            "LowerButton;"},
        RouteCase{"NestedGroupInsideIgnoringParentBlocks",
                  [](UiEventsTest& f) {
                      f.upper->AddComponent<CanvasGroup>().blocksRaycasts = false;
                      auto& g = f.upperButton->AddComponent<CanvasGroup>();
                      g.ignoreParentGroups = true;
                  },
                  "UpperButton;"},
        RouteCase{"OverrideSortingNestedCanvasOnTop",
                  [](UiEventsTest& f) {
                      SceneObject& nested = f.lower->CreateChild("Nested");
                      RectOf(nested).Stretch();
                      auto& c = nested.AddComponent<Canvas>();
                      c.overrideSorting = true;
                      c.sortingOrder = 9;
                      f.lowerButton->SetParent(&nested, false);
                  },
                  "LowerButton;"},
        RouteCase{"ButtonOutsideTheTapMisses",
                  [](UiEventsTest& f) {
                      RectOf(*f.upperButton).SetAnchoredPosition({400, 400});
                      RectOf(*f.lowerButton).SetAnchoredPosition({0, 600});
                  },
                  ""}),
    [](const ::testing::TestParamInfo<RouteCase>& p) { return std::string(p.param.name); });

TEST_F(UiEventsTest, ClickOnChildLabelBubblesToButton) {
    Build();
    SceneObject& caption = upperButton->CreateChild("Caption");
    RectOf(caption).Stretch();
    caption.AddComponent<Label>().text = "Go";
    UiSystem::Refresh();
    auto hits = EventSystem::ObjectsUnderPointer({200, 200});
    ASSERT_EQ(hits.size(), 3u);  // caption, upper button, lower button: topmost first
    EXPECT_EQ(hits[0], &caption);
    EXPECT_EQ(hits[1], upperButton);
    EXPECT_EQ(hits[2], lowerButton);
    Tap({200, 200});
    EXPECT_EQ(clicked, "UpperButton;");
}

TEST_F(UiEventsTest, ReleaseElsewhereIsNoClick) {
    Build();
    Input::PointerDown({200, 200});
    RunFrames(1);
    Input::PointerUp({450, 450});
    RunFrames(1);
    EXPECT_EQ(clicked, "");
}

TEST_F(UiEventsTest, PressedStateWhileHeld) {
    Build();
    auto* b = upperButton->GetComponent<Button>();
    Input::PointerDown({200, 200});
    RunFrames(1);
    EXPECT_EQ(b->state(), SelectionState::Pressed);
    Input::PointerUp({200, 200});
    RunFrames(1);
    EXPECT_EQ(b->state(), SelectionState::Normal);
}

TEST_F(UiEventsTest, DragOnAButtonScrollsTheViewAndCancelsTheClick) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& view = Box(canvas, "View", 0, 0, 300, 300);
    view.AddComponent<Image>();
    view.AddComponent<RectMask>();
    auto& sv = view.AddComponent<ScrollView>();
    sv.horizontal = false;
    sv.inertia = false;
    SceneObject& content = view.CreateChild("Content");
    auto& crt = RectOf(content);
    crt.anchorMin = {0, 1};
    crt.anchorMax = {1, 1};
    crt.pivot = {0.5f, 1};
    crt.sizeDelta = {0, 900};
    sv.content = crt;
    SceneObject& item = Box(content, "Item", 0, -150, 300, 100);
    RectOf(item).anchorMin = RectOf(item).anchorMax = {0, 1};  // 150 below the content's top
    item.AddComponent<Image>();
    bool itemClicked = false;
    item.AddComponent<Button>().onClick.AddLambda([&] { itemClicked = true; });
    RunFrames(1);

    Vec2 start = RectOf(item).ScreenCenter();
    Input::PointerDown(start);
    RunFrames(1);
    Input::PointerMove(start + Vec2{0, 60});
    RunFrames(1);
    Input::PointerUp(start + Vec2{0, 60});
    RunFrames(1);
    EXPECT_FALSE(itemClicked);
    EXPECT_NEAR(crt.anchoredPosition().y, 60, 0.01f);
    EXPECT_FALSE(item.GetComponent<Button>()->isPressed());
}

TEST_F(UiEventsTest, MaskedPartOfAScrolledItemTakesNoTap) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& view = Box(canvas, "View", 0, 0, 300, 300);
    view.AddComponent<RectMask>();
    SceneObject& item = Box(view, "Item", 0, 250, 300, 100);  // half above the view
    item.AddComponent<Image>();
    UiSystem::Refresh();
    EXPECT_EQ(UiSystem::Raycast({150, 280}).object, &item);
    EXPECT_EQ(UiSystem::Raycast({150, 320}).object, nullptr);
}

TEST_F(UiEventsTest, AlphaThresholdIgnoresTransparentCorners) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& o = Box(canvas, "Round", 0, 0, 200, 200);
    auto& img = o.AddComponent<Image>();
    img.SetSprite("a placeholder never in the table");  // a rounded shape
    img.alphaHitTestMinimumThreshold = 0.5f;
    UiSystem::Refresh();
    EXPECT_EQ(UiSystem::Raycast({100, 100}).object, &o);
    EXPECT_EQ(UiSystem::Raycast({1, 1}).object, nullptr);
}

TEST_F(UiEventsTest, WorldCanvasIsHitThroughTheCamera) {
    SceneObject& cam = scene->CreateObject("Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().orthographicSize = 4.8f;  // 100 pixels a unit
    cam.transform().SetLocalPosition({10, 0, 0});
    SceneObject& wc = MakeCanvas("World");
    wc.GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    auto& rt = RectOf(wc);
    rt.sizeDelta = {2, 2};
    rt.SetAnchoredPosition({10, 0});  // centred on the camera
    wc.AddComponent<Image>();
    UiSystem::Refresh();
    EXPECT_EQ(UiSystem::Raycast({270, 480}).object, &wc);
    EXPECT_EQ(UiSystem::Raycast({270 + 90, 480}).object, &wc);
    EXPECT_EQ(UiSystem::Raycast({270 + 110, 480}).object, nullptr);
}

}  // namespace
}  // namespace dusk::test
