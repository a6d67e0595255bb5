// A headless picture of the home screen: the top bar with Nether, Blood and Souls, the income
// pile and the reliquary entry, with the menu below. Written to $DUSK_SHOT_DIR (or the temporary
// folder) as home_screen.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/scenes/HomeScreen.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "tests/ui/home_fixture.h"

namespace dusk {
namespace {

class HomeScreenshot : public test::DataFolderTest {};

TEST_F(HomeScreenshot, TopBarPileAndReliquary) {
    engine::Scenes::Register(1, "Main", HomeScreen::Build);
    engine::Scenes::Load(1);
    auto display = engine::MakeHeadlessDisplay(1.0 / 60.0);
    for (int i = 0; i < 30; ++i) {
        display->PumpEvents();
        engine::Engine::Get().Frame(display->NextDelta());
        display->Present();
    }
    const char* dir = std::getenv("DUSK_SHOT_DIR");
    std::filesystem::path out =
        std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
        "home_screen.png";
    std::filesystem::create_directories(out.parent_path());
    std::string error;
    ASSERT_TRUE(display->SaveScreenshot(out.string(), error)) << error;
    EXPECT_GT(std::filesystem::file_size(out), 5000u);
}

}  // namespace
}  // namespace dusk
