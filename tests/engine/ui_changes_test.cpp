// The UI pass redoes only what changed: a change made in a hook is laid out, placed and drawn
// in that same frame exactly as a screen built with it from the start, and a frame with no
// change lays out, places and draws nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Prefabs.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using namespace engine;
using namespace engine::ui;

enum class Change {
    Size,          // the panel's size
    Anchors,       // the badge's anchors
    Text,          // a label's text, which its row and the list are sized by
    ChildAdded,    // a row added to the list
    ChildRemoved,  // a row destroyed
    Activation,    // a row deactivated
    ScreenSize,    // the screen
    Colour,        // an icon's colour: drawing only
    Reordered,     // a row moved to the front of the list
    Reparented,    // the badge moved into the list, under its rows
    Reactivated,   // a row hidden from the start shown again
    IconHidden,    // a row's icon deactivated: deep in a walk that is otherwise the same
    Instantiated,  // a row made from a prefab under the list
    Sprite,        // an icon's sprite: drawing and its preferred size
    GraphicSwap,   // the badge's image replaced by a label on the same element
    HiddenShown,   // an icon hidden, recoloured and shown again in one hook
    ReEnabled,     // an icon's image disabled, given a sprite and enabled again
    Disabled,      // an icon's image disabled
    Enabled,       // an icon's image disabled from the start enabled
};

constexpr int kRows = 4;
const char* const kLongName = "a name long enough to need more room than the others";

// Runs a change from its OnTick once armed, as game code does.
class Changer : public Behaviour {
  public:
    std::function<void()> change;
    void OnTick() override {
        if (change) std::exchange(change, nullptr)();
    }
};

// A panel stretched over the screen with a badge in its corner and a list of rows (icon, name,
// count) that a fitter sizes to its content.
struct Built {
    SceneObject* canvas = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* badge = nullptr;
    SceneObject* list = nullptr;
    Changer* changer = nullptr;
};

void FillRow(SceneObject& row, int i, const std::string& name) {
    auto& h = row.AddComponent<HorizontalLayoutGroup>();
    h.childControlWidth = h.childControlHeight = true;
    h.childForceExpandWidth = false;
    h.spacing = 4;
    SceneObject& icon = row.CreateChild("Icon");
    icon.AddComponent<Image>().SetSprite("Nether");
    icon.AddComponent<LayoutElement>().preferredWidth = 40;
    row.CreateChild("Name").AddComponent<Label>().text = name;
    auto& count = row.CreateChild("Count").AddComponent<Label>();
    count.text = "x" + std::to_string(i);
    count.fontSize = 18;
}

void AddRow(SceneObject& list, int i, const std::string& name) {
    FillRow(list.CreateChild("Row" + std::to_string(i)), i, name);
}

// The screen as it is before the change, or (`applied`) built with it from the start.
Built Build(Scene& scene, Change c, bool applied) {
    Built b;
    b.canvas = &scene.CreateObject(applied ? "Fresh" : "Changed");
    b.canvas->AddComponent<Canvas>();
    b.changer = &b.canvas->AddComponent<Changer>();
    b.panel = &b.canvas->CreateChild("Panel");
    auto& panel = RectOf(*b.panel);
    panel.Stretch();
    panel.SetOffsetMin({20, 30});
    panel.SetOffsetMax({applied && c == Change::Size ? -120.0f : -20.0f, -30});
    b.panel->AddComponent<Image>().color = {0.2f, 0.2f, 0.3f, 1};
    b.list = &b.panel->CreateChild("List");
    auto& list = RectOf(*b.list);
    list.anchorMin = {0, 1};
    list.anchorMax = {1, 1};
    list.pivot = {0.5f, 1};
    list.sizeDelta = {-20, 0};
    auto& v = b.list->AddComponent<VerticalLayoutGroup>();
    v.childControlWidth = v.childControlHeight = true;
    v.childForceExpandHeight = false;
    v.spacing = 6;
    v.padding.top = 8;
    b.list->AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < kRows; ++i) {
        if (applied && c == Change::ChildRemoved && i == 1) continue;
        AddRow(*b.list, i, applied && c == Change::Text && i == 1 ? kLongName : "Row name");
    }
    if (applied && c == Change::ChildAdded) AddRow(*b.list, kRows, "Added");
    // After the list, so what follows a changed part is walked too.
    b.badge = &b.panel->CreateChild("Badge");
    auto& badge = RectOf(*b.badge);
    Vec2 corner = applied && c == Change::Anchors ? Vec2{0, 0} : Vec2{1, 1};
    badge.anchorMin = badge.anchorMax = badge.pivot = corner;
    badge.sizeDelta = {48, 48};
    if (applied && c == Change::GraphicSwap)
        b.badge->AddComponent<Label>().text = "New";
    else
        b.badge->AddComponent<Image>().SetSprite("Unknown badge");
    if (applied && c == Change::Activation) b.list->Find("Row2")->SetActive(false);
    if (applied && c == Change::Reordered) b.list->Find("Row2")->SetAsFirstSibling();
    if (applied && c == Change::Reparented) b.badge->SetParent(b.list, false);
    if (applied && c == Change::Colour)
        b.list->Find("Row3/Icon")->GetComponent<Image>()->color = {1, 0.5f, 0, 1};
    if (!applied && c == Change::Reactivated) b.list->Find("Row2")->SetActive(false);
    if (applied && c == Change::IconHidden) b.list->Find("Row3/Icon")->SetActive(false);
    if (c == Change::Instantiated)
        Prefabs::Register("Test/Row", [](SceneObject& row) { FillRow(row, kRows, "Made"); });
    if (applied && c == Change::Instantiated) Prefabs::Instantiate("Test/Row", b.list);
    if (applied && (c == Change::Sprite || c == Change::ReEnabled))
        b.list->Find("Row3/Icon")->GetComponent<Image>()->SetSprite("Blood");
    if ((applied && c == Change::Disabled) || (!applied && c == Change::Enabled))
        b.list->Find("Row3/Icon")->GetComponent<Image>()->SetEnabled(false);
    if (applied && c == Change::HiddenShown)
        b.list->Find("Row3/Icon")->GetComponent<Image>()->color = {0, 1, 0, 1};
    return b;
}

// The change itself, made on the screen built without it.
void Apply(Built& b, Change c) {
    switch (c) {
        case Change::Size:
            RectOf(*b.panel).SetOffsetMax({-120, -30});
            break;
        case Change::Anchors: {
            auto& badge = RectOf(*b.badge);
            badge.anchorMin = badge.anchorMax = badge.pivot = {0, 0};
            break;
        }
        case Change::Text:
            b.list->Find("Row1/Name")->GetComponent<Label>()->text = kLongName;
            break;
        case Change::ChildAdded:
            AddRow(*b.list, kRows, "Added");
            break;
        case Change::ChildRemoved:
            Engine::Destroy(*b.list->Find("Row1"));
            break;
        case Change::Activation:
            b.list->Find("Row2")->SetActive(false);
            break;
        case Change::ScreenSize:
            Screen::SetSize(600, 800);
            break;
        case Change::Colour:
            b.list->Find("Row3/Icon")->GetComponent<Image>()->color = {1, 0.5f, 0, 1};
            break;
        case Change::Reordered:
            b.list->Find("Row2")->SetAsFirstSibling();
            break;
        case Change::Reparented:
            b.badge->SetParent(b.list, false);
            break;
        case Change::Reactivated:
            b.list->Find("Row2")->SetActive(true);
            break;
        case Change::IconHidden:
            b.list->Find("Row3/Icon")->SetActive(false);
            break;
        case Change::Instantiated:
            Prefabs::Instantiate("Test/Row", b.list);
            break;
        case Change::Sprite:
            b.list->Find("Row3/Icon")->GetComponent<Image>()->SetSprite("Blood");
            break;
        case Change::HiddenShown: {
            SceneObject& icon = *b.list->Find("Row3/Icon");
            icon.SetActive(false);
            icon.GetComponent<Image>()->color = {0, 1, 0, 1};
            icon.SetActive(true);
            break;
        }
        case Change::ReEnabled: {
            Image& icon = *b.list->Find("Row3/Icon")->GetComponent<Image>();
            icon.SetEnabled(false);
            icon.SetSprite("Blood");
            icon.SetEnabled(true);
            break;
        }
        case Change::Disabled:
            b.list->Find("Row3/Icon")->GetComponent<Image>()->SetEnabled(false);
            break;
        case Change::Enabled:
            b.list->Find("Row3/Icon")->GetComponent<Image>()->SetEnabled(true);
            break;
        case Change::GraphicSwap:
            Engine::DestroyNow(*b.badge->GetComponent<Image>());
            b.badge->AddComponent<Label>().text = "New";
            break;
    }
}

// Every placed element's screen rectangle by its path under the canvas.
std::map<std::string, Rect> Placed(const SceneObject& canvas) {
    std::map<std::string, Rect> out;
    canvas.VisitTree(false, [&](const SceneObject& o) {
        const RectTransform* rt = FindRect(o);
        if (!rt || o.destroyRequested()) return true;
        std::string path = o.Path();
        path = path.substr(path.find('/') == std::string::npos ? path.size() : path.find('/'));
        Vec2 a = rt->world.Apply({rt->lastRect.xMin(), rt->lastRect.yMin()});
        Vec2 c = rt->world.Apply({rt->lastRect.xMax(), rt->lastRect.yMax()});
        out[path] = Rect::MinMax(a.x, a.y, c.x, c.y);
        return true;
    });
    return out;
}

struct Drawn {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawBatch> batches;
};

Drawn Copy(const DrawList& list) { return {list.vertices(), list.indices(), list.batches()}; }

struct ChangeCase {
    const char* name;
    Change change;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class UiChangeTest : public UiTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(UiChangeTest, ChangeInAHookShowsThatFrameAsIfBuiltWithIt) {
    const Change c = GetParam().change;
    Built changed = Build(*scene, c, false);
    RunFrames(2);
    const std::map<std::string, Rect> before = Placed(*changed.canvas);
    changed.changer->change = [&] { Apply(changed, c); };
    RunFrames(1);
    const std::map<std::string, Rect> after = Placed(*changed.canvas);
    const Drawn drawn = Copy(DrawList::Current());
    RunFrames(2);  // the passes after it find the screen as they left it
    EXPECT_EQ(Placed(*changed.canvas), after);

    changed.canvas->SetActive(false);
    Built fresh = Build(*scene, c, true);
    RunFrames(1);
    const std::map<std::string, Rect> expected = Placed(*fresh.canvas);
    const Drawn expectedDrawn = Copy(DrawList::Current());

    if (c != Change::Colour && c != Change::Sprite && c != Change::GraphicSwap &&
        c != Change::HiddenShown && c != Change::ReEnabled && c != Change::Disabled &&
        c != Change::Enabled) {
        EXPECT_NE(before, after) << "the change moved nothing";
    }
    ASSERT_EQ(after.size(), expected.size());
    for (const auto& [path, rect] : expected) {
        ASSERT_TRUE(after.count(path)) << path;
        const Rect& got = after.at(path);
        EXPECT_NEAR(got.x, rect.x, 1e-3f) << path;
        EXPECT_NEAR(got.y, rect.y, 1e-3f) << path;
        EXPECT_NEAR(got.width, rect.width, 1e-3f) << path;
        EXPECT_NEAR(got.height, rect.height, 1e-3f) << path;
    }
    ASSERT_EQ(drawn.vertices.size(), expectedDrawn.vertices.size());
    for (size_t i = 0; i < drawn.vertices.size(); ++i) {
        EXPECT_NEAR(drawn.vertices[i].pos.x, expectedDrawn.vertices[i].pos.x, 1e-3f) << i;
        EXPECT_NEAR(drawn.vertices[i].pos.y, expectedDrawn.vertices[i].pos.y, 1e-3f) << i;
        EXPECT_EQ(drawn.vertices[i].rgba, expectedDrawn.vertices[i].rgba) << i;
    }
    EXPECT_EQ(drawn.indices, expectedDrawn.indices);
    ASSERT_EQ(drawn.batches.size(), expectedDrawn.batches.size());
    for (size_t i = 0; i < drawn.batches.size(); ++i)
        EXPECT_EQ(drawn.batches[i].texture, expectedDrawn.batches[i].texture) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UiChangeTest,
    ::testing::Values(
        ChangeCase{"Size", Change::Size}, ChangeCase{"Anchors", Change::Anchors},
        ChangeCase{"Text", Change::Text}, ChangeCase{"ChildAdded", Change::ChildAdded},
        ChangeCase{"ChildRemoved", Change::ChildRemoved},
        ChangeCase{"Activation", Change::Activation}, ChangeCase{"ScreenSize", Change::ScreenSize},
        ChangeCase{"Colour", Change::Colour}, ChangeCase{"Reordered", Change::Reordered},
        ChangeCase{"Reparented", Change::Reparented},
        ChangeCase{"Reactivated", Change::Reactivated},
        ChangeCase{"IconHidden", Change::IconHidden},
        ChangeCase{"Instantiated", Change::Instantiated}, ChangeCase{"Sprite", Change::Sprite},
        ChangeCase{"GraphicSwap", Change::GraphicSwap},
        ChangeCase{"HiddenShown", Change::HiddenShown}, ChangeCase{"ReEnabled", Change::ReEnabled},
        ChangeCase{"Disabled", Change::Disabled}, ChangeCase{"Enabled", Change::Enabled}),
    [](const ::testing::TestParamInfo<ChangeCase>& p) { return std::string(p.param.name); });

// Changes in turn, each walked from a list the pass before rewrote: a row added, then a
// child under the badge that follows the list.
class UiChangesInTurnTest : public UiTest {};

TEST_F(UiChangesInTurnTest, EachIsPlacedInItsFrame) {
    Built b = Build(*scene, Change::ChildAdded, false);
    RunFrames(2);
    AddRow(*b.list, kRows, "Added");
    RunFrames(1);
    SceneObject& mark = b.badge->CreateChild("Mark");
    RectOf(mark).Stretch();
    mark.AddComponent<Image>();
    RunFrames(1);
    const std::map<std::string, Rect> placed = Placed(*b.canvas);
    ASSERT_TRUE(placed.count("/Panel/Badge/Mark"));
    EXPECT_EQ(placed.at("/Panel/Badge/Mark"), placed.at("/Panel/Badge"));
    EXPECT_TRUE(placed.count("/Panel/List/Row4/Count"));
    Engine::Destroy(mark);
    RunFrames(2);
    EXPECT_FALSE(Placed(*b.canvas).count("/Panel/Badge/Mark"));
}

class UiPassCountTest : public UiTest {};

TEST_F(UiPassCountTest, UnchangedScreenIsNotLaidOutPlacedOrDrawnAgain) {
    Built b = Build(*scene, Change::Text, false);
    RunFrames(2);
    const UiSystem::PassCounts settled = UiSystem::counts();
    const size_t quads = DrawList::Current().quadCount();
    RunFrames(3);
    const UiSystem::PassCounts idle = UiSystem::counts();
    EXPECT_EQ(idle.laidOut, settled.laidOut);
    EXPECT_EQ(idle.placed, settled.placed);
    EXPECT_EQ(idle.drawn, settled.drawn);
    EXPECT_EQ(DrawList::Current().quadCount(), quads);  // the frame still shows it all
    EXPECT_GT(quads, 0u);

    // Rewriting values with what they already are is no change either.
    RectOf(*b.badge).sizeDelta = {48, 48};
    b.list->Find("Row1/Name")->GetComponent<Label>()->text = "Row name";
    RunFrames(1);
    EXPECT_EQ(UiSystem::counts().placed, idle.placed);
}

TEST_F(UiPassCountTest, ChangeInOneRowRedoesThatRowOnly) {
    Built b = Build(*scene, Change::Text, false);
    for (int i = kRows; i < 40; ++i) AddRow(*b.list, i, "Row name");
    Label& count = *b.list->Find("Row20/Count")->GetComponent<Label>();
    RunFrames(2);
    count.text = "x98";
    RunFrames(1);
    const UiSystem::PassCounts settled = UiSystem::counts();
    count.text = "x99";  // the same size: nothing else moves
    RunFrames(1);
    const UiSystem::PassCounts after = UiSystem::counts();
    EXPECT_EQ(after.drawn - settled.drawn, 1u);
    // The row's elements and the path down to it, not the 160 others.
    EXPECT_LE(after.placed - settled.placed, 10u);
    EXPECT_LE(after.laidOut - settled.laidOut, 2u * 10);  // per axis, not the 160
}

TEST_F(UiPassCountTest, LabelHiddenAndShownInOneFrameRedoesThatLabelOnly) {
    Built b = Build(*scene, Change::Text, false);
    for (int i = kRows; i < 40; ++i) AddRow(*b.list, i, "Row name");
    SceneObject& count = *b.list->Find("Row20/Count");
    RunFrames(2);
    const UiSystem::PassCounts settled = UiSystem::counts();
    count.SetActive(false);
    count.SetActive(true);
    RunFrames(1);
    const UiSystem::PassCounts after = UiSystem::counts();
    EXPECT_LE(after.placed - settled.placed, 10u);  // the path down to it, not the 160 others
    EXPECT_EQ(after.laidOut, settled.laidOut);
    // Hidden for good, it is not drawn the next frame.
    const size_t graphics = UiSystem::graphicCount();
    count.SetActive(false);
    RunFrames(1);
    EXPECT_EQ(UiSystem::graphicCount(), graphics - 1);
}

// An image kind of its own, the size of an image, so the allocator hands it the block of an
// image just destroyed: the pass must poll it as what it is, not as the image it replaced.
class CountedImage : public Image {
  public:
    static inline int polls = 0;
    uint8_t PollChanges() override {
        ++polls;
        return Image::PollChanges();
    }
};
static_assert(sizeof(CountedImage) == sizeof(Image));

TEST_F(UiPassCountTest, GraphicReplacedInPlaceIsPolledAsItsOwnKind) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& o = Box(canvas, "Icon", 10, 10, 40, 40);
    Image& first = o.AddComponent<Image>();
    const auto block = reinterpret_cast<uintptr_t>(&first);
    RunFrames(2);
    // While its canvas is off, the image goes (its block freed at the frame's end) and the
    // new kind comes a frame later, in its place.
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    Engine::Destroy(first);
    RunFrames(1);
    CountedImage& second = o.AddComponent<CountedImage>();
    // The small-block allocator hands out the block just freed (sanitizer builds, on the
    // ordinary heap, may not: there the case is weaker but still holds).
    RecordProperty("same_block", reinterpret_cast<uintptr_t>(&second) == block ? 1 : 0);
    CountedImage::polls = 0;
    canvas.GetComponent<Canvas>()->SetEnabled(true);
    RunFrames(1);
    EXPECT_GE(CountedImage::polls, 1);
    // A colour written directly a frame later is drawn that frame.
    const int polled = CountedImage::polls;
    const uint64_t drawn = UiSystem::counts().drawn;
    second.color = {0, 1, 0, 1};
    RunFrames(1);
    EXPECT_GT(CountedImage::polls, polled);
    EXPECT_EQ(UiSystem::counts().drawn, drawn + 1);
}

TEST_F(UiPassCountTest, TapsHitWhereAnElementWasMovedBetweenFrames) {
    SceneObject& canvas = MakeCanvas("Canvas");
    SceneObject& o = Box(canvas, "Button", 10, 10, 80, 40);
    o.AddComponent<Image>();
    int clicks = 0;
    o.AddComponent<Button>().onClick.AddLambda([&] { ++clicks; });
    RunFrames(1);
    RectOf(o).SetAnchoredPosition({300, 500});
    Tap({340, 520});
    EXPECT_EQ(clicks, 1);
    Tap({50, 30});  // where it was
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace dusk::test
