// The tutorial highlight on small UI trees: what it lifts, what it adds and removes, the
// trigger's relay and graphic, inactive children, destroyed parts, and a tap while lifted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/fx/SortingLayers.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventRelay.h"
#include "liveops/TutorialHighlight.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using engine::SceneObject;
using engine::SpriteRenderer;
using engine::ui::Canvas;
using engine::ui::Graphic;
using engine::ui::GraphicRaycaster;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::PointerEventRelay;
using engine::ui::PointerEventType;
using engine::ui::TouchOnlyGraphic;
using tutorial::CanvasSettings;
using tutorial::TutorialHighlight;

// A dark full-screen background (order 10) over a screen canvas holding the element.
class HighlightTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The tests rely on this sequence: "Tutorial" comes after "TutorialBackground", so a
        // lifted element beats the background in spite of the background's order of 10.
        engine::SortingLayers::Define({"Default", "TutorialBackground", "Tutorial"});
        screen = &MakeCanvas("Screen");
        // The box covers x 100 to 300 and y 100 to 200, so the point {150, 150} used by the tests
        // lies inside it and also under the full-screen dark image.
        element = &Box(*screen, "Element", 100, 100, 200, 100);
        SceneObject& background = MakeCanvas("Background", 10);
        background.GetComponent<Canvas>()->sortingLayerName = "TutorialBackground";
        SceneObject& dark = Box(background, "Dark", 0, 0, 540, 960);
        dark.AddComponent<Image>().color = engine::Color{0, 0, 0, 0.8f};
    }
    // The component goes on the element even when the trigger is another object. The counter is
    // hooked up before Highlight, so a trigger raised at any moment of the lift would be counted.
    TutorialHighlight& Lift(SceneObject& trigger, bool codeTriggered = false) {
        auto& h = element->AddComponent<TutorialHighlight>();
        h.OnTrigger = [this] { ++triggered; };
        h.Highlight(trigger, codeTriggered);
        return h;
    }
    // Refreshing first lets the ray see canvases and graphics that were added or removed since the
    // last frame, as the tests probe right after a lift or a clean-up.
    SceneObject* Hit(engine::Vec2 p) {
        engine::ui::UiSystem::Refresh();
        return engine::ui::UiSystem::Raycast(p).object;
    }
    SceneObject* screen = nullptr;
    SceneObject* element = nullptr;
    int triggered = 0;
};

TEST_F(HighlightTest, AnElementWithoutCanvasIsLiftedAndLosesWhatWasAdded) {
    element->AddComponent<Image>();
    auto& button = element->AddComponent<engine::ui::Button>();
    int clicks = 0;
    button.onClick.AddLambda([&clicks] { ++clicks; });
    // Probing before the lift shows that the background really blocks the element; without it the
    // later hit would prove nothing.
    EXPECT_NE(Hit({150, 150}), element) << "the background covers it";

    TutorialHighlight& h = Lift(*element);
    Canvas* canvas = element->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The whole canvas state is read into one value and compared with the tutorial preset, so a
    // difference in any compared setting fails here.
    EXPECT_EQ(CanvasSettings::Canvas(*canvas, false), CanvasSettings::Tutorial());
    EXPECT_TRUE(h._temporaryAddedCanvas && h._temporaryAddedRaycaster && h._temporaryAddedTrigger);
    EXPECT_FALSE(h._temporaryAddedGraphic) << "the element's image takes the touch";
    EXPECT_EQ(Hit({150, 150}), element);
    // One tap must feed two receivers on the same object: the added relay, which raises OnTrigger,
    // and the button's own click.
    Tap({150, 150});
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(clicks, 1) << "the button still reacts";

    h.Cleanup();
    EXPECT_EQ(element->GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(element->GetComponent<GraphicRaycaster>(), nullptr);
    EXPECT_EQ(element->GetComponent<PointerEventRelay>(), nullptr);
    EXPECT_NE(Hit({150, 150}), element);
    h.Cleanup();  // twice: nothing more
    // The image belonged to the element before the lift, so neither clean-up may take it away.
    EXPECT_NE(element->GetComponent<Image>(), nullptr);
}

// The settings are applied to the canvas before the lift and expected back, unchanged, after it.
struct OwnCanvasCase {
    const char* name;
    CanvasSettings before;
};
// Makes the test framework print a case by its name instead of dumping the bytes of the struct.
void PrintTo(const OwnCanvasCase& c, std::ostream* os) { *os << c.name; }

class HighlightOwnCanvas : public HighlightTest,
                           public ::testing::WithParamInterface<OwnCanvasCase> {};

// Here the canvas and raycaster exist before the lift, so the highlight may only change and
// restore them. The addresses are compared at the end because a removed and re-added component
// could carry equal settings and still break references held elsewhere.
TEST_P(HighlightOwnCanvas, IsRestoredExactlyAndKeepsItsRaycaster) {
    auto& canvas = element->AddComponent<Canvas>();
    GetParam().before.ApplyTo(canvas);
    auto& raycaster = element->AddComponent<GraphicRaycaster>();
    element->AddComponent<Image>();
    TutorialHighlight& h = Lift(*element);
    EXPECT_FALSE(h._temporaryAddedCanvas || h._temporaryAddedRaycaster);
    EXPECT_EQ(CanvasSettings::Canvas(canvas, false), CanvasSettings::Tutorial());
    // Cleanup isn't called here: destroying the component must restore the canvas by itself. The
    // frame that follows gives the destruction time to take effect, and h must not be used after
    // it.
    engine::Engine::Destroy(h);
    RunFrames(1);
    EXPECT_EQ(element->GetComponent<Canvas>(), &canvas);
    EXPECT_EQ(element->GetComponent<GraphicRaycaster>(), &raycaster);
    EXPECT_EQ(CanvasSettings::Canvas(canvas, false), GetParam().before);
}

// "Popups" isn't among the layers defined in SetUp, so that case shows that the layer name comes
// back as written even when no such layer is defined. The order of -3 likewise has to survive
// without being clamped to zero.
INSTANTIATE_TEST_SUITE_P(
    Settings, HighlightOwnCanvas,
    ::testing::Values(OwnCanvasCase{"Nested", {"Default", false, 0, false}},
                      OwnCanvasCase{"OwnSorting", {"TutorialBackground", true, 7, false}},
                      OwnCanvasCase{"UnknownLayerNegativeOrder", {"Popups", true, -3, false}}),
    [](const auto& i) { return std::string(i.param.name); });

// The relay starts with a PointerDown and a PointerUp entry, and the lift appends a third of its
// own instead of joining the existing PointerUp entry. A tap presses and releases, so the two old
// listeners bring others to 2 while OnTrigger runs once.
TEST_F(HighlightTest, AnExistingRelayKeepsItsOtherEntries) {
    element->AddComponent<Image>();
    auto& relay = element->AddComponent<PointerEventRelay>();
    int others = 0;
    relay.AddEntry(PointerEventType::PointerDown).callback.AddLambda([&others](auto&) {
        ++others;
    });
    // The reference is used again after the lift has appended to the list. That works because the
    // list holds its entries through pointers, so growing it doesn't move them.
    auto& firstUp = relay.AddEntry(PointerEventType::PointerUp);
    firstUp.callback.AddLambda([&others](auto&) { ++others; });
    TutorialHighlight& h = Lift(*element);
    EXPECT_FALSE(h._temporaryAddedTrigger);
    ASSERT_EQ(relay.triggers.size(), 3u);
    Tap({150, 150});
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(others, 2);

    h.Cleanup();
    EXPECT_EQ(element->GetComponent<PointerEventRelay>(), &relay);
    // Clean-up empties the third entry but leaves it in the list, so the size is still 3 and the
    // positions of the entries don't shift.
    ASSERT_EQ(relay.triggers.size(), 3u) << "entries stay";
    EXPECT_EQ(firstUp.callback.Count(), 1u);
    EXPECT_EQ(relay.triggers[2]->callback.Count(), 0u) << "the listener left its own entry";
    engine::ui::PointerEventData release;
    // Sends a release straight to the relay, without a press or a raycast. Only the first
    // PointerUp listener is left to answer, so others goes from 2 to 3 and triggered stays at 1.
    relay.OnPointerUp(release);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(others, 3);
}

// The two additions land on different objects: the relay on the trigger, where the event is heard,
// and the touch graphic on the lifted element. Clean-up therefore has to visit both objects.
TEST_F(HighlightTest, ATriggerWithoutGraphicGetsTheTouchGraphicOnTheLiftedObject) {
    SceneObject& trigger = Box(*screen, "Trigger", 0, 0, 10, 10);  // no graphic of its own
    TutorialHighlight& h = Lift(trigger);
    EXPECT_TRUE(h._temporaryAddedGraphic);
    EXPECT_NE(element->GetComponent<TouchOnlyGraphic>(), nullptr);
    EXPECT_EQ(trigger.GetComponent<Graphic>(), nullptr);
    EXPECT_NE(trigger.GetComponent<PointerEventRelay>(), nullptr);
    EXPECT_TRUE(h._graphic->raycastTarget);
    h.Cleanup();
    EXPECT_EQ(element->GetComponent<TouchOnlyGraphic>(), nullptr);
    EXPECT_EQ(trigger.GetComponent<PointerEventRelay>(), nullptr);
}

// The element has no graphic here, which would otherwise call for a touch graphic. With the
// code-triggered flag no tap is awaited, so only the sorting changes.
TEST_F(HighlightTest, ACodeTriggeredLiftAddsNoRelayNorGraphic) {
    TutorialHighlight& h = Lift(*element, true);
    EXPECT_EQ(element->GetComponent<PointerEventRelay>(), nullptr);
    EXPECT_EQ(element->GetComponent<Graphic>(), nullptr);
    EXPECT_NE(element->GetComponent<Canvas>(), nullptr);
    h.Cleanup();
    EXPECT_EQ(element->GetComponent<Canvas>(), nullptr);
}

// A world object (no canvas above it) with sprites and texts, some in inactive children.
class HighlightWorldTest : public HighlightTest {
  protected:
    // The base set-up runs first because it creates the scene and the layers. Pointing element at
    // the world object afterwards makes Lift put its component there.
    void SetUp() override {
        HighlightTest::SetUp();
        world = &scene->CreateObject("World");
        SceneObject& hidden = world->CreateChild("Hidden");
        hidden.SetActive(false);
        // Each of the two objects gets a sprite and a child text, four parts in all. Sprites and
        // texts start on different layers, so restoring one kind with the other's value would be
        // noticed.
        for (SceneObject* o : {world, &hidden}) {
            o->AddComponent<SpriteRenderer>().sortingLayer = "TutorialBackground";
            SceneObject& text = o->CreateChild("Text");
            text.AddComponent<Label>().sortingLayerName = "Default";
        }
        element = world;
    }
    // Passing true includes inactive children, without which the hidden half would go unchecked.
    // Sprites come first and then labels, so the list before a lift is TutorialBackground twice,
    // then Default twice.
    std::vector<std::string> Layers() const {
        std::vector<std::string> out;
        for (auto* r : world->GetComponentsInChildren<SpriteRenderer>(true))
            out.push_back(r->sortingLayer);
        for (auto* l : world->GetComponentsInChildren<Label>(true))
            out.push_back(l->sortingLayerName);
        return out;
    }
    SceneObject* world = nullptr;
};

// All four parts must read "Tutorial" while lifted, and the two caches split them as two sprites
// and two texts. Skipping inactive children would leave "Hidden" on its old layer if it were
// switched on during the tutorial.
TEST_F(HighlightWorldTest, InactiveChildrenAreSwitchedAndRestored) {
    const auto before = Layers();
    TutorialHighlight& h = Lift(*world, true);
    EXPECT_EQ(Layers(), std::vector<std::string>(4, "Tutorial"));
    EXPECT_EQ(h._cachedRenderers.size(), 2u);
    EXPECT_EQ(h._cachedTMP.size(), 2u);
    h.Cleanup();
    EXPECT_EQ(Layers(), before);
}

TEST_F(HighlightWorldTest, ADestroyedPartIsSkippedAtRestore) {
    TutorialHighlight& h = Lift(*world, true);
    SceneObject& hidden = *world->Find("Hidden");
    // Destroys the child at once, along with its text, while the highlight still has both cached.
    // The cached reference then tests false, which tells the restore to pass over it and go on
    // with the surviving parts.
    engine::Engine::DestroyNow(hidden);
    EXPECT_FALSE(h._cachedRenderers[1]);
    h.Cleanup();
    EXPECT_EQ(world->GetComponent<SpriteRenderer>()->sortingLayer, "TutorialBackground");
    EXPECT_EQ(world->Find("Text")->GetComponent<Label>()->sortingLayerName, "Default");
}

// The component is added and destroyed without a call to Highlight, so it has no stored settings.
// Writing back empty defaults at that point would wipe the canvas's own layer and its order of 4.
TEST_F(HighlightTest, ACleanupWithoutAHighlightChangesNothing) {
    auto& canvas = element->AddComponent<Canvas>();
    CanvasSettings{"TutorialBackground", true, 4, false}.ApplyTo(canvas);
    auto& h = element->AddComponent<TutorialHighlight>();
    engine::Engine::DestroyNow(h);
    EXPECT_EQ(CanvasSettings::Canvas(canvas, false),
              (CanvasSettings{"TutorialBackground", true, 4, false}));
}

}  // namespace
}  // namespace dusk::test
