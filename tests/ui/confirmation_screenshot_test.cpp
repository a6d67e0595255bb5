// A headless picture of the question dialog: a title with a gradient, a question with an
// inline currency icon, and both buttons. Written to $DUSK_SHOT_DIR (or the temporary
// folder) as confirmation_dialog.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/fx/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationPrefab.h"
#include "ui/StyleGuide.h"

namespace dusk {
namespace {

// The fixture adds nothing to EngineTest; it only gives the test its own suite name.
class ConfirmationScreenshot : public test::EngineTest {};

TEST_F(ConfirmationScreenshot, QuestionWithStyledTitleIconAndBothButtons) {
    engine::Scene& scene = LoadEmptyScene();
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>().backgroundColor = engine::Color::FromBytes(24, 16, 36);
    engine::SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    ConfirmationController& controller = BuildConfirmationDialog(canvas);

    auto display = engine::MakeHeadlessDisplay(1.0 / 60.0);
    // Events go in before the engine step and Present comes after it, so when the loop below ends,
    // the last frame has been handed to the display that SaveScreenshot is called on.
    auto frame = [&] {
        display->PumpEvents();
        engine::Engine::Get().Frame(display->NextDelta());
        display->Present();
    };
    frame();
    TextReplace::KeyValuePairs icon;
    // The pair's key names the placeholder in the question text, and its value is the ready-made
    // sprite markup for 150 Blood.
    icon["icon"] = StyleGuide::CurrencyIconString(CurrencyType::Blood, 150);
    ConfirmationHelper::QuestionPopupStyling styling;
    styling.TitleGradient = ConfirmationHelper::GradientType::Yellow;
    ConfirmationController::ShowQuestion({.titleKey = "UpgradeResearch",
                                          .questionKey = "UpgradeResearch",
                                          .yesKey = "Shop",
                                          .noKey = "Close",
                                          .questionReplaceKeys = icon},
                                         &styling);
    // Thirty steps of 1/60 s make half a second of game time.
    for (int i = 0; i < 30; ++i) frame();  // past the opening bounce
    ConfirmationView* view = controller.helper.ConfirmationView.get();
    ASSERT_NE(view, nullptr);
    // The search stops at the quote that closes the sprite name, so the amount and whatever else
    // follows in the tag may change without failing the test.
    EXPECT_NE(view->QuestionText->text.find("<sprite name=\"Currency_Blood\""), std::string::npos);

    // getenv gives null when the variable is unset, which selects the temporary folder.
    const char* dir = std::getenv("DUSK_SHOT_DIR");
    std::filesystem::path out =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
        "confirmation_dialog.png";
    std::filesystem::create_directories(out.parent_path());
    std::string error;
    ASSERT_TRUE(display->SaveScreenshot(out.string(), error)) << error;
    std::ifstream png(out, std::ios::binary);
    // A PNG opens with an eight-byte signature whose second to fourth bytes are the letters PNG,
    // hence magic + 1. The zeroed buffer makes a short or failed read show up as a plain mismatch.
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // The size floor catches a file that has a valid signature but hardly any picture data behind
    // it.
    EXPECT_GT(std::filesystem::file_size(out), 5000u);
}

}  // namespace
}  // namespace dusk
