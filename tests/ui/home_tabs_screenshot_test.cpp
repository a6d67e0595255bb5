// Headless pictures of the home screen's tab bar with the shop tab selected, and of the
// reward tiles window opened from the console. Written to $DUSK_SHOT_DIR (or the temporary
// folder) as home_tabs.png and reward_tiles.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "tests/ui/home_fixture.h"
#include "ui/MenuButtonV2.h"
#include "ui/MiscRewardView.h"

namespace dusk::test {
namespace {

class HomeTabsScreenshot : public GameRunTest {
  protected:
    void Save(const char* name) {
        const char* out = std::getenv("DUSK_SHOT_DIR");
        const std::filesystem::path file =
            std::filesystem::path(out ? out : std::filesystem::temp_directory_path().string()) /
            name;
        std::filesystem::create_directories(file.parent_path());
        std::string error;
        ASSERT_TRUE(display->SaveScreenshot(file.string(), error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 10000u);
    }
};

TEST_F(HomeTabsScreenshot, TheShopTabSelected) {
    Start(true);
    Play("tap-object HomeCanvas/Menu/ShopTab");
    RunFor(1);
    EXPECT_EQ(TabsOn(), std::vector<int>{HomeScreen::kShopPage});
    const auto& shop = Get<MenuButtonV2>("HomeCanvas/Menu/ShopTab");
    EXPECT_TRUE(shop.seleted);
    EXPECT_FLOAT_EQ(shop.layout->minWidth, MenuButtonV2::LAYOUT_MIN_WIDTH_SELECTED);
    Save("home_tabs.png");
}

TEST_F(HomeTabsScreenshot, TheSevenRewardTiles) {
    Start(true);
    EXPECT_EQ(engine::DebugConsole::Execute("rewards"), "rewards: shown");
    RunFor(1);
    const std::string tiles = "HomeCanvas/HomePopups/RewardTilesPopup/Window/Area/Tiles";
    EXPECT_EQ(Object(tiles).childCount(), 7u);
    EXPECT_EQ(Get<MiscRewardView>(tiles + "/MiscRewardView").Hours->text, "1 hour");
    Save("reward_tiles.png");
    Play("tap-object HomeCanvas/HomePopups/RewardTilesPopup/Window/Close");
    RunFor(1);
    EXPECT_FALSE(Object(tiles).activeInTree()) << "the window closes again";
}

}  // namespace
}  // namespace dusk::test
