// Headless pictures of a test screen: three buttons under a dark tutorial background with the
// middle one lifted onto "Tutorial", then the same screen after the clean-up. Written to
// $DUSK_SHOT_DIR (or the temporary folder) as tutorial_highlight.png and
// tutorial_highlight_cleaned.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/config/SortingLayersAsset.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/fx/Camera.h"
#include "engine/fx/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "liveops/TutorialHighlight.h"
#include "tests/support/EngineTest.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk::test {
namespace {

using engine::Color;
using engine::SceneObject;

// SetUp builds the scene and a headless display. The test then drives frames through that display,
// asks the UI which object a tap would reach, and saves a picture in each state. The tap check
// matters because the size check in Shot would accept a picture with the wrong canvas on top.
class HighlightScreenshot : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The canvases below refer to sorting layers by name and the test compares the order of
        // two of them, so the layers are defined before the scene is built.
        SortingLayersAsset::Define();
        engine::Scene& scene = LoadEmptyScene();
        SceneObject& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<engine::Camera>().backgroundColor = Color::FromBytes(24, 16, 36);
        SceneObject& screen = LayoutHelpers::AddCanvas(scene.CreateObject("Screen"), 0);
        for (int i = 0; i < 3; ++i) {
            // The offsets from the centre are 200, 0 and -200 for i = 0, 1 and 2, so Button1 sits
            // exactly in the middle of the screen, where LiftedTakesTheTap probes.
            SceneObject& b =
                LayoutHelpers::Child(screen, "Button" + std::to_string(i), {0.5f, 0.5f},
                                     {0, 200.0f - 200.0f * i}, {320, 110});
            b.AddComponent<engine::ui::Image>().color = Color::FromBytes(90, 60, 150);
            b.AddComponent<engine::ui::Button>();
            DialogLayout::AddLabel(b.CreateChild("Label"), "Button " + std::to_string(i + 1), 34);
            engine::ui::RectOf(*b.Find("Label")).Stretch();
        }
        // Both canvases are created with order 0, so only the sorting layer puts the background
        // over the buttons.
        SceneObject& background = LayoutHelpers::AddCanvas(scene.CreateObject("Background"), 0);
        background.GetComponent<engine::ui::Canvas>()->sortingLayerName = "TutorialBackground";
        SceneObject& dark = background.CreateChild("Dark");
        engine::ui::RectOf(dark).Stretch();
        dark.AddComponent<engine::ui::Image>().color = Color{0, 0, 0, 0.8f};
        lifted = screen.Find("Button1");
        display = engine::MakeHeadlessDisplay(1.0 / 60.0);
    }
    // The step comes from the display's own delta, set to 1/60 s in SetUp, so the pictures don't
    // depend on the real clock.
    void Frame() {
        display->PumpEvents();
        engine::Engine::Get().Frame(display->NextDelta());
        display->Present();
    }
    // A failed ASSERT leaves only this helper, so the test goes on and still checks the later
    // state. The size floor of 2000 bytes catches an empty or truncated file, not a wrong picture.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("DUSK_SHOT_DIR");
        const std::filesystem::path out =
            std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
            name;
        std::filesystem::create_directories(out.parent_path());
        std::string error;
        ASSERT_TRUE(display->SaveScreenshot(out.string(), error)) << error;
        EXPECT_GT(std::filesystem::file_size(out), 2000u);
    }
    // A tap at the button's centre reaches the button (or its label).
    bool LiftedTakesTheTap() {
        engine::ui::UiSystem::Refresh();
        // The ray may hit the label, a child of the button, so the loop climbs the parents until
        // it meets the lifted object. A hit on nothing, or on the dark image, runs out of parents
        // and gives false.
        for (SceneObject* o = engine::ui::UiSystem::Raycast({270, 480}).object; o; o = o->parent())
            if (o == lifted) return true;
        return false;
    }
    SceneObject* lifted = nullptr;
    std::unique_ptr<engine::Display> display;
};

TEST_F(HighlightScreenshot, AButtonLiftedAboveTheDarkBackgroundAndTheScreenAfterwards) {
    ASSERT_NE(lifted, nullptr);
    // The lift can only clear the background if "Tutorial" comes after "TutorialBackground"; this
    // pins them as direct neighbours.
    ASSERT_EQ(engine::SortingLayers::Order("Tutorial"),
              engine::SortingLayers::Order("TutorialBackground") + 1);
    auto& highlight = lifted->AddComponent<tutorial::TutorialHighlight>();
    highlight.Highlight(*lifted, false);
    Frame();
    EXPECT_TRUE(LiftedTakesTheTap());
    Shot("tutorial_highlight.png");

    // The component stays on the button; only its effect is undone, so the same screen can be
    // drawn again for comparison.
    highlight.Cleanup();
    Frame();
    EXPECT_FALSE(LiftedTakesTheTap()) << "the background covers it again";
    Shot("tutorial_highlight_cleaned.png");
}

}  // namespace
}  // namespace dusk::test
