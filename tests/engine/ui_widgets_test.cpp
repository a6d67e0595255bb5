// Widgets: buttons, toggles, sliders, text input, scroll views, page swiper, list view,
// drawing, and the debug console.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Time.h"
#include "engine/console/DebugConsole.h"
#include "engine/fx/Camera.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using namespace engine;
using namespace engine::ui;

// Base for the widget tests: they add one widget to a boxed image, feed it input or calls, run
// frames and look at its state and events.
class UiWidgetsTest : public UiTest {
  protected:
    SceneObject& Widget(const std::string& name, float x = 0, float y = 0, float w = 100,
                        float h = 100) {
        // Made on first use and then shared, so tests that set up canvases of their own do not get
        // an extra one in the draw list.
        if (!canvas) canvas = &MakeCanvas("Canvas");
        SceneObject& o = Box(*canvas, name, x, y, w, h);
        // The widget's graphic, and the image whose `stateTint` a button changes.
        o.AddComponent<Image>();
        return o;
    }
    SceneObject* canvas = nullptr;
};

// Both listeners hear the first `Submit`, so `a` and `c` are 1. With the first removed, the tap
// raises `c` alone to 2, and the later `Submit` on a disabled button changes neither.
TEST_F(UiWidgetsTest, ButtonListenersAddRemoveAndSubmit) {
    auto& b = Widget("B").AddComponent<Button>();
    int a = 0, c = 0;
    auto ha = b.onClick.AddLambda([&] { ++a; });
    b.onClick.AddLambda([&] { ++c; });
    b.Submit();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b.state(), SelectionState::Pressed);  // shown pressed for a moment
    // Enough frames for the brief pressed look of `Submit` to run out.
    RunFrames(10);
    EXPECT_EQ(b.state(), SelectionState::Normal);
    b.onClick.Remove(ha);
    Tap({50, 50});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c, 2);
    b.interactable = false;
    b.Submit();
    EXPECT_EQ(c, 2);
    // The tint is looked at after a frame, since setting `interactable` is a plain assignment that
    // the button picks up later.
    RunFrames(1);
    EXPECT_EQ(b.GetComponent<Image>()->stateTint, b.colors.disabled);
}

// Two events come from four changes asked for: the tap turns it on, `SetIsOn(false)` turns it off,
// the silent call turns it on unheard, and the last call finds it on already.
TEST_F(UiWidgetsTest, ToggleNotifiesOnClickAndOnSetButNotWithoutNotify) {
    auto& t = Widget("T").AddComponent<Toggle>();
    std::vector<bool> seen;
    t.onValueChanged.AddLambda([&](bool on) { seen.push_back(on); });
    Tap({50, 50});
    t.SetIsOn(false);
    t.SetIsOnWithoutNotify(true);
    t.SetIsOn(true);  // no change, no event
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(t.isOn());
}

TEST_F(UiWidgetsTest, ToggleGroupKeepsOneOn) {
    auto& group = Widget("Group", 0, 0, 1, 1).AddComponent<ToggleGroup>();
    auto& a = Widget("A", 0, 0).AddComponent<Toggle>();
    auto& b = Widget("B", 200, 0).AddComponent<Toggle>();
    a.SetGroup(&group);
    b.SetGroup(&group);
    std::string log;
    a.onValueChanged.AddLambda([&](bool on) { log += on ? "A+" : "A-"; });
    b.onValueChanged.AddLambda([&](bool on) { log += on ? "B+" : "B-"; });
    // Turning A on is one event. Turning B on makes the group switch A off first, and A's event is
    // sent before B's, hence "A+A-B+".
    a.SetIsOn(true);
    b.SetIsOn(true);
    EXPECT_FALSE(a.isOn());
    EXPECT_EQ(log, "A+A-B+");
    Tap({250, 50});  // clicking the one that is on leaves it on
    EXPECT_TRUE(b.isOn());
    // With this set, a click may turn off the toggle that is on, which leaves the group with none.
    group.allowSwitchOff = true;
    Tap({250, 50});
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UiWidgetsTest, SliderFollowsThePointerAndClamps) {
    SceneObject& o = Widget("S", 0, 0, 200, 20);
    auto& s = o.AddComponent<Slider>();
    s.minValue = 0;
    s.maxValue = 10;
    s.wholeNumbers = true;
    SceneObject& fill = o.CreateChild("Fill");
    s.fillRect = RectOf(fill);
    std::vector<float> seen;
    s.onValueChanged.AddLambda([&](float v) { seen.push_back(v); });
    // A press at 150 on a slider 200 wide is 0.75 of the way, 7.5 of 10, and `wholeNumbers` makes
    // it 8.
    Tap({150, 10});
    EXPECT_FLOAT_EQ(s.value(), 8);  // 0.75 of 10, rounded
    // The event carries the clamped 10 and not the 99 asked for, as `seen` shows below.
    s.SetValue(99);
    EXPECT_FLOAT_EQ(s.value(), 10);
    s.SetValueWithoutNotify(2);
    EXPECT_EQ(seen, (std::vector<float>{8, 10}));
    // The fill's anchor is read after a frame, which is when the bar has caught up with the value:
    // 2 of 10 gives 0.2. The silent change moves it too.
    RunFrames(1);
    EXPECT_FLOAT_EQ(RectOf(fill).anchorMax.x, 0.2f);
}

TEST_F(UiWidgetsTest, TextInputTypesAndSubmits) {
    SceneObject& o = Widget("Input", 0, 0, 200, 40);
    auto& in = o.AddComponent<TextInput>();
    in.contentType = ContentType::IntegerNumber;
    in.characterLimit = 4;
    SceneObject& text = o.CreateChild("Text");
    RectOf(text).Stretch();
    in.textComponent = &text.AddComponent<Label>();
    std::vector<std::string> submitted;
    in.onSubmit.AddLambda([&](std::string s) { submitted.push_back(s); });
    Tap({100, 20});
    // Typed text goes to the focused field, so without focus the rest of the test would say
    // nothing.
    ASSERT_TRUE(in.isFocused());
    // The letter is dropped first and the limit applied to what remains: "-12a345" becomes
    // "-12345" and is cut to "-123". The minus sign counts as one of the four characters.
    Input::Text("-12a345");
    RunFrames(1);
    EXPECT_EQ(in.text(), "-123");  // digits only, four characters
    // Each key is held over one frame and then released, so the field sees one press of it.
    // Backspace leaves "-12", which Enter then submits, giving up the focus.
    Input::KeyDown(Key::Backspace);
    RunFrames(1);
    Input::KeyUp(Key::Backspace);
    Input::KeyDown(Key::Enter);
    RunFrames(1);
    Input::KeyUp(Key::Enter);
    RunFrames(1);
    EXPECT_EQ(submitted, (std::vector<std::string>{"-12"}));
    EXPECT_FALSE(in.isFocused());
    EXPECT_EQ(in.textComponent->text, "-12");
    // Setting and submitting from code work without focus.
    in.SetText("7");
    in.Submit();
    EXPECT_EQ(submitted.back(), "7");
}

// Adds a 200 x 200 view with content of a chosen size and records every change the view reports.
class ScrollTest : public UiWidgetsTest {
  protected:
    // Must be called first in each test, as `sv` is null until then.
    void Build(Vec2 contentSize) {
        SceneObject& view = Widget("View", 0, 0, 200, 200);
        view.AddComponent<RectMask>();
        sv = &view.AddComponent<ScrollView>();
        // Without inertia the content does not drift on after a move, so positions can be compared
        // exactly.
        sv->inertia = false;
        SceneObject& c = view.CreateChild("Content");
        auto& rt = RectOf(c);
        // Anchor and pivot both at the top-left corner make the anchored position 0, 0 when the
        // content is unscrolled. Scrolling right then gives a negative x and scrolling down a
        // positive y.
        rt.anchorMin = rt.anchorMax = {0, 1};
        rt.pivot = {0, 1};
        rt.sizeDelta = contentSize;
        sv->content = rt;
        sv->onValueChanged.AddLambda([this](Vec2 v) { changes.push_back(v); });
        RunFrames(1);
    }
    ScrollView* sv = nullptr;
    std::vector<Vec2> changes;
};

TEST_F(ScrollTest, NormalizedPositionsRoundTrip) {
    Build({600, 1000});
    // Content starts at its top-left: left end and top.
    EXPECT_NEAR(sv->horizontalNormalizedPosition(), 0, 1e-4f);
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_TRUE(changes.empty());
    // Positions are shares of the hidden part. 600 wide content in a 200 wide view hides 400, so
    // 0.25 puts x at -100; vertically 1 is the top and 0 the bottom.
    sv->SetNormalizedPosition({0.25f, 0.5f});
    EXPECT_NEAR(sv->horizontalNormalizedPosition(), 0.25f, 1e-4f);
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(sv->content->anchoredPosition().x, -100, 1e-3f);  // 400 hidden
    RunFrames(1);
    // One call that moves both axes is reported as one change.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.5f, 1e-4f);
    sv->SetVerticalNormalizedPosition(3);  // clamped
    EXPECT_NEAR(sv->verticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(ScrollTest, WheelScrollsAndClampsAtTheEnds) {
    Build({200, 1000});
    sv->horizontal = false;
    // Puts the pointer over the view, where the wheel is meant to act.
    Input::PointerMove({100, 100});
    Input::Wheel({0, -2});  // down: show what lies below
    RunFrames(1);
    EXPECT_NEAR(sv->content->anchoredPosition().y, 2 * sv->scrollSensitivity, 1e-3f);
    // Far more than the two steps scrolled down, so the content would pass its top; it has to stop
    // at 0.
    Input::Wheel({0, 50});
    RunFrames(1);
    EXPECT_NEAR(sv->content->anchoredPosition().y, 0, 1e-3f);
    EXPECT_FALSE(changes.empty());
}

TEST_F(ScrollTest, ContentSmallerThanTheViewStaysPut) {
    Build({100, 100});
    // A 100 unit content in a 200 unit view hides nothing, so there is no range to place 0.5 in
    // and the content must not move.
    sv->SetNormalizedPosition({0.5f, 0.5f});
    RunFrames(1);
    EXPECT_NEAR(sv->content->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(sv->content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(UiWidgetsTest, PageSwiperChangesPagesWithCallbacks) {
    SceneObject& root = Widget("Swiper", 0, 0, 300, 200);
    auto& sw = root.AddComponent<PageSwiper>();
    SceneObject& content = root.CreateChild("Pages");
    sw.content = RectOf(content);
    // Pages are the direct children of the content, each taking the swiper's width of 300, so page
    // `i` rests at x = -300 * i.
    for (int i = 0; i < 3; ++i) content.CreateChild("Page" + std::to_string(i));
    std::string log;
    sw.onPageChangeBegin.AddLambda([&](int p) { log += "b" + std::to_string(p); });
    sw.onPageChangeEnd.AddLambda([&](int p) { log += "e" + std::to_string(p); });
    RunFrames(1);
    Time::SetScale(0);  // the slide runs on unscaled time
    // The begin callback comes with the change and the end callback after the slide, both with the
    // target page: "b2e2". Thirty frames are enough for the slide to finish.
    sw.ChangePage(2);
    EXPECT_TRUE(sw.isChanging());
    RunFrames(30);
    EXPECT_EQ(log, "b2e2");
    EXPECT_NEAR(sw.content->anchoredPosition().x, -600, 1e-3f);
    // Page 9 is held to the last index, 2.
    sw.ChangePage(9, true);  // clamped, instant
    EXPECT_EQ(sw.currentPage(), 2);
    // A swipe to the right goes back one page.
    Input::PointerDown({100, 100});
    RunFrames(1);
    // The press, the move and the release get a frame each, so the swiper sees a drag and not a
    // jump. The move is 120 of the page's 300 units.
    Input::PointerMove({220, 100});
    RunFrames(1);
    Input::PointerUp({220, 100});
    RunFrames(30);
    EXPECT_EQ(sw.currentPage(), 1);
    EXPECT_NEAR(sw.content->anchoredPosition().x, -300, 1e-3f);
}

TEST_F(UiWidgetsTest, RecyclingListReusesRowsAndRestoresPosition) {
    // Registered before the list looks for its rows by this name.
    Prefabs::Register("Row", [](SceneObject& row) { row.AddComponent<Label>(); });
    SceneObject& view = Widget("List", 0, 0, 200, 300);
    view.AddComponent<RectMask>();
    auto& sv = view.AddComponent<ScrollView>();
    sv.horizontal = false;
    sv.inertia = false;
    sv.content = RectOf(view.CreateChild("Content"));
    auto& list = view.AddComponent<RecyclingListView>();
    list.rowPrefab = "Row";
    list.rowHeight = 50;
    std::vector<std::string> data;
    for (int i = 0; i < 1000; ++i) data.push_back("item " + std::to_string(i));
    int binds = 0;
    // The callback reads `data` through a reference, so `data` must be changed before the list is
    // told, and must hold at least as many items as the list was given.
    list.SetData(static_cast<int>(data.size()), [&](SceneObject& row, int i) {
        row.GetComponent<Label>()->text = data[static_cast<size_t>(i)];
        ++binds;
    });
    // A view of 300 shows 300 / 50 = 6 rows, and the pool stays at 8 however long the data is. The
    // content is still sized for all 1000 rows, 50000 units, so that scrolling has the right
    // range.
    EXPECT_EQ(list.rows().size(), 8u);  // 6 visible + 2
    EXPECT_EQ(binds, 8);
    EXPECT_FLOAT_EQ(sv.content->sizeDelta.y, 50000);
    // 25000 units down puts row 500 at the top of the view.
    list.SetScrollPosition(50 * 500);
    RunFrames(1);
    SceneObject* row = list.RowFor(500);
    // `RowFor` gives null for an index that no row shows at the moment.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetComponent<Label>()->text, "item 500");
    EXPECT_EQ(list.rows().size(), 8u);
    // One row down rebinds one row, not all.
    binds = 0;
    list.SetScrollPosition(50 * 501);
    // No frame has run since the call: the list binds rows within `SetScrollPosition` itself.
    EXPECT_EQ(binds, 1);
    // Replace the data, keep the position; refresh in place.
    float at = list.scrollPosition();
    data.assign(600, "new");
    // The bind callback is kept from `SetData`. With 600 rows the content is 30000 high and can
    // scroll to 29700, so the old position of 25050 still fits.
    list.ReplaceData(600);
    EXPECT_FLOAT_EQ(list.scrollPosition(), at);
    EXPECT_EQ(list.RowFor(501)->GetComponent<Label>()->text, "new");
    data[501] = "changed";
    list.RefreshVisible();
    EXPECT_EQ(list.RowFor(501)->GetComponent<Label>()->text, "changed");
    // Three rows take 150 units, less than the view's 300, so 0 is the only position left. The
    // pool keeps its rows but switches off the five that have no item.
    list.ReplaceData(3);  // shorter than the position: clamped to the top
    EXPECT_FLOAT_EQ(list.scrollPosition(), 0);
    int active = 0;
    for (auto& r : list.rows()) active += r->activeSelf();
    EXPECT_EQ(active, 3);
}

TEST_F(UiWidgetsTest, DrawingOrderFollowsCanvasesAndHierarchy) {
    // The images are added front canvas first, so the order checked below can come only from the
    // canvases' sorting order, 0 before 1.
    SceneObject& back = MakeCanvas("Back", 0);
    SceneObject& front = MakeCanvas("Front", 1);
    Box(front, "F", 0, 0, 10, 10).AddComponent<Image>().color = {0, 0, 1, 1};
    Box(back, "B1", 0, 0, 10, 10).AddComponent<Image>().color = {1, 0, 0, 1};
    auto& half = Box(back, "B2", 0, 0, 10, 10).AddComponent<Image>();
    half.color = {0, 1, 0, 1};
    // Half of a 10 wide image, which is the 5 looked for below.
    half.type = ImageType::Filled;
    half.SetFillAmount(0.5f);
    auto& line = Box(back, "L", 0, 0, 10, 10).AddComponent<UILineRenderer>();
    line.points = {{0, 0}, {10, 0}, {10, 10}};
    line.startColor = {1, 1, 1, 1};
    line.endColor = {0, 0, 0, 1};
    RunFrames(1);
    const DrawList& list = DrawList::Current();
    std::vector<uint32_t> firsts;
    for (auto& b : list.batches())
        firsts.push_back(list.vertices()[list.indices()[b.firstIndex]].rgba);
    ASSERT_GE(list.vertices().size(), 4u * 4);
    // Vertex colours are packed with red in the top byte and alpha in the lowest, so opaque red is
    // 0xFF0000FF.
    EXPECT_EQ(list.vertices().front().rgba, 0xFF0000FFu);  // back canvas first
    EXPECT_EQ(list.vertices().back().rgba, 0x0000FFFFu);   // front canvas last
    // The half-filled image spans half the width.
    float maxX = 0;
    // Only the half-filled image is pure green, so its colour is enough to pick out its vertices.
    for (auto& v : list.vertices())
        if (v.rgba == 0x00FF00FFu) maxX = std::max(maxX, v.pos.x);
    EXPECT_FLOAT_EQ(maxX, 5);
    // Two line segments, shaded from white to black.
    int lineQuads = 0;
    // Fully black vertices are just the two at the far end of the second segment; the corner
    // between the segments is still grey.
    for (auto& v : list.vertices()) lineQuads += v.rgba == 0x000000FFu;
    EXPECT_EQ(lineQuads, 2);
}

TEST_F(UiWidgetsTest, GradientPresetShadesEachCharacter) {
    // Without fonts no glyph is drawn and there is nothing to look at.
    if (!Fonts::Available()) GTEST_SKIP() << "no font files";
    // The first two colours are the upper corners and the last two the lower ones, as the vertices
    // checked below show.
    RegisterTextGradient("Gold", {{1, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}});
    SceneObject& c = MakeCanvas("Canvas");
    auto& l = Box(c, "L", 0, 0, 200, 50).AddComponent<Label>();
    l.text = "A";
    l.gradientPreset = "Gold";
    RunFrames(1);
    const DrawList& list = DrawList::Current();
    // Fatal, as the vertex indices below count on a single glyph.
    ASSERT_EQ(list.quadCount(), 1u);
    EXPECT_EQ(list.vertices()[0].rgba, 0xFF0000FFu);  // lower-left: red
    EXPECT_EQ(list.vertices()[1].rgba, 0xFFFF00FFu);  // upper-left: yellow
    l.gradientPreset = "Unknown";                     // no such preset: plain
    RunFrames(1);
    // White, the label's own colour, with nothing left of the preset used before.
    EXPECT_EQ(DrawList::Current().vertices()[0].rgba, 0xFFFFFFFFu);
}

// A label that draws its glyphs from a texture of its own.
class SpriteTextLabel : public Label {
  public:
    // A sprite key, so a batch that carries it cannot come from the font's own texture.
    TextureKey DrawTexture() override { return TextureKey::Sprite(9, 64); }
};

TEST_F(UiWidgetsTest, LabelsDrawGlyphsFromTheTextureTheyAnswer) {
    if (!Fonts::Available()) GTEST_SKIP() << "no font files";
    SceneObject& c = MakeCanvas("Canvas");
    auto& plain = Box(c, "Plain", 0, 0, 200, 50).AddComponent<Label>();
    plain.text = "ab";
    EXPECT_EQ(plain.DrawTexture(), TextureKey::Glyph(0));
    // Quads in a row that share a texture share a batch, so both letters of "ab" make one.
    RunFrames(1);
    ASSERT_EQ(DrawList::Current().batches().size(), 1u);
    EXPECT_EQ(DrawList::Current().batches()[0].texture, TextureKey::Glyph(0));

    auto& own = Box(c, "Own", 0, 60, 200, 50).AddComponent<SpriteTextLabel>();
    own.text = "cd";
    RunFrames(1);
    const DrawList& list = DrawList::Current();
    // The second label follows the first, and its different texture starts a new batch. Its two
    // glyphs take 6 indices each, 12 together.
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[1].texture, TextureKey::Sprite(9, 64));
    EXPECT_EQ(list.batches()[1].indexCount, 12u);  // both glyphs
}

// Where a label sits decides its kind: directly in the scene it is a world label, under a canvas a
// UI label.
TEST_F(UiWidgetsTest, WorldLabelsDrawThroughTheCamera) {
    SceneObject& cam = scene->CreateObject("Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    SceneObject& o = scene->CreateObject("Floating");
    auto& l = o.AddComponent<Label>();
    l.text = "12";
    EXPECT_EQ(l.kind(), LabelKind::World);
    SceneObject& c = MakeCanvas("Canvas");
    auto& ui = Box(c, "L", 0, 0, 10, 10).AddComponent<Label>();
    EXPECT_EQ(ui.kind(), LabelKind::Ui);
    RunFrames(1);
    // Skipped only here, so that the kinds and a frame without fonts are tested on every machine.
    // The canvas label was given no text, which leaves the world label to fill the draw list.
    if (!Fonts::Available()) GTEST_SKIP() << "no font files";
    EXPECT_FALSE(DrawList::Current().batches().empty());
}

TEST_F(UiWidgetsTest, WorldRenderersAndCanvasesDrawInSortingOrder) {
    SceneObject& cam = scene->CreateObject("Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    // Line, canvas and sprite are created in the reverse of their sorting order, so creation order
    // cannot pass for it.
    auto& line = scene->CreateObject("Line").AddComponent<LineRenderer>();
    line.positions = {{0, 0, 0}, {1, 1, 0}};
    line.startColor = line.endColor = {0, 0, 1, 1};
    line.sortingOrder = 2;
    SceneObject& wc = MakeCanvas("World");
    wc.GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    wc.GetComponent<Canvas>()->sortingOrder = 1;
    RectOf(wc).sizeDelta = {1, 1};
    wc.AddComponent<Image>().color = {0, 1, 0, 1};
    auto& sprite = scene->CreateObject("Sprite").AddComponent<SpriteRenderer>();
    sprite.color = {1, 0, 0, 1};  // no sprite name: a plain quad
    RunFrames(1);
    const auto& v = DrawList::Current().vertices();
    // Three quads of four vertices, so the first vertices of the renderers are 0, 4 and 8.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0].rgba, 0xFF0000FFu);  // order 0: the sprite
    EXPECT_EQ(v[4].rgba, 0x00FF00FFu);  // order 1: the world canvas
    EXPECT_EQ(v[8].rgba, 0x0000FFFFu);  // order 2: the line
    // Through the camera: one world unit is 96 pixels at the default size of 5.
    EXPECT_NEAR(v[2].pos.x - v[0].pos.x, 96, 1e-3f);
    // The sprite is one unit wide and centred at x 270, so its left edge lies half of 96 pixels
    // further left, at 222.
    EXPECT_NEAR(v[0].pos.x, 270 - 48, 1e-3f);
}

// The engine's own tests open the console to everyone; the game's gate is tested with it.
struct OpenConsole {
    // `SetGate` returns the gate it replaces, and the destructor puts that one back, also when an
    // ASSERT leaves the test early. It has to be a named local: a temporary would restore the old
    // gate at once.
    DebugConsole::Gate before = DebugConsole::SetGate([] { return true; });
    ~OpenConsole() { DebugConsole::SetGate(before); }
};

TEST_F(UiWidgetsTest, AClosedGateKeepsTheConsoleShutAndRunsNothing) {
    const DebugConsole::Gate before = DebugConsole::SetGate([] { return false; });
    DebugConsole::Install();
    bool ran = false;
    DebugConsole::Register("poke", "", [&](const std::vector<std::string>&) {
        ran = true;
        return std::string();
    });
    // Both hotkeys are pressed, since the gate guards the frame overlay as well as the console.
    Input::KeyDown(DebugConsole::toggleKey);
    Input::KeyDown(FrameOverlay::toggleKey);
    RunFrames(1);
    EXPECT_FALSE(DebugConsole::isOpen());
    EXPECT_FALSE(FrameOverlay::visible());
    EXPECT_FALSE(Input::keyboardCaptured());
    // A refused command answers with the fixed text instead of running, which `ran` confirms.
    EXPECT_EQ(DebugConsole::Execute("poke"), DebugConsole::kRefused);
    EXPECT_FALSE(ran);
    // The checks above are EXPECTs, which do not leave the test, so the old gate is put back even
    // when one fails.
    DebugConsole::SetGate(before);
}

TEST_F(UiWidgetsTest, ConsoleRunsCommandsAndToggles) {
    OpenConsole everyone;
    DebugConsole::Install();
    // The words come already split and the command's own name is left out: "echo  a b" gives "a"
    // and "b", and the double space is lost.
    DebugConsole::Register("echo", "prints its words", [](const std::vector<std::string>& a) {
        std::string out;
        for (auto& w : a) out += (out.empty() ? "" : " ") + w;
        return out;
    });
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void, which does not fit a command.
    DebugConsole::Register("fail", "throws", [](const std::vector<std::string>&) -> std::string {
        throw std::runtime_error("nope");
    });
    EXPECT_EQ(DebugConsole::Execute("echo  a b"), "a b");
    EXPECT_NE(DebugConsole::Execute("help").find("echo - prints its words"), std::string::npos);
    EXPECT_NE(DebugConsole::Execute("missing").find("unknown command 'missing'"),
              std::string::npos);
    // `Execute` catches what a command throws and answers with its message.
    EXPECT_NE(DebugConsole::Execute("fail").find("nope"), std::string::npos);
    // Typed while open; the key that opens it is not typed.
    Input::KeyDown(DebugConsole::toggleKey);
    RunFrames(1);
    EXPECT_TRUE(DebugConsole::isOpen());
    // While the console is open it takes the keyboard, so typing does not reach the game.
    EXPECT_TRUE(Input::keyboardCaptured());
    Input::KeyUp(DebugConsole::toggleKey);
    Input::Text("echo hi");
    RunFrames(1);
    // Enter logs the typed line behind "> " and then the command's answer, so these are the last
    // two lines of the log.
    Input::KeyDown(Key::Enter);
    RunFrames(1);
    auto lines = LogTexts();
    // Fatal, because `size() - 2` would wrap around for a shorter log.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "> echo hi");
    EXPECT_EQ(lines.back(), "hi");
    Input::KeyUp(Key::Enter);
    Input::KeyDown(Key::Escape);
    RunFrames(1);
    EXPECT_FALSE(DebugConsole::isOpen());
    // Run with the console already shut: `Execute` asks the gate and does not need the console to
    // be open.
    DebugConsole::Execute("clear");
    EXPECT_EQ(Log::Count(), 0u);
}

// The console's lines fill its panel up to the top of the screen; the frame-time overlay, shown
// with it, must not cover any of their glyphs.
TEST_F(UiWidgetsTest, TheFrameOverlayLeavesTheConsolesTextUncovered) {
    OpenConsole everyone;
    DebugConsole::Install();
    // Many long lines, so that the text fills the panel in height and width and would run into the
    // overlay if no room were kept.
    for (int i = 0; i < 30; ++i) Log::Info("line {} {}", i, std::string(90, 'x'));
    DebugConsole::SetOpen(true);
    DrawList console;
    // Drawn into a list of its own before the overlay is shown, so the glyphs examined below are
    // all the console's and none the overlay's.
    DebugConsole::Draw(console);  // the console alone

    FrameOverlay::SetVisible(true);
    const Rect overlay = FrameOverlay::Area();
    DrawList both;
    DebugConsole::Draw(both);
    EXPECT_GT(both.quadCount(), console.quadCount()) << "the overlay is drawn too";

    size_t glyphs = 0;
    float highest = 0;
    for (const DrawBatch& b : console.batches()) {
        // The panel's background may lie under the overlay; only text must stay clear of it.
        if (b.texture.kind != TextureKey::Kind::Glyph) continue;
        // A glyph is a quad of two triangles, six indices, so the batch is walked in sixes.
        for (uint32_t q = b.firstIndex; q + 6 <= b.firstIndex + b.indexCount; q += 6) {
            // Starts as an inside-out box, so that the first vertex sets all four sides.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (uint32_t k = q; k < q + 6; ++k) {
                const Vec2 p = console.vertices()[console.indices()[k]].pos;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            ++glyphs;
            highest = std::max(highest, y1);
            EXPECT_FALSE(overlay.Overlaps(Rect::MinMax(x0, y0, x1, y1)))
                << "a glyph at (" << x0 << ", " << y0 << ") lies under the overlay";
        }
    }
    // Guards against a pass without proof: with no glyphs drawn the loop would have checked
    // nothing.
    EXPECT_GT(glyphs, 100u);
    // The text must also rise past the overlay. Otherwise the two could miss each other merely
    // because the text ended below it.
    EXPECT_GT(highest, overlay.yMax()) << "the console's text reaches above the overlay";
    // Both are static state that would otherwise stay on for the tests after this one.
    FrameOverlay::SetVisible(false);
    DebugConsole::SetOpen(false);
}

}  // namespace
}  // namespace dusk::test
