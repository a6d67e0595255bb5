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
#include "inventory/views/MiscRewardView.h"
#include "platform/app/AppInfo.h"
#include "tests/support/Screenshot.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"
#include "ui/MenuButtonV2.h"

namespace dusk::test {
namespace {

class HomeTabsScreenshot : public GameRunTest {
  protected:
    void Save(const char* name) { ::dusk::test::SaveShot(*display, name, 10000); }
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
    platform::AppInfo::SetDevelopmentBuild(true);  // the console is a development tool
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

// The info buttons explain their feature in the shared dialog, with one Close button.
struct InfoCase {
    const char* name;
    const char* open;  // what to tap first, if anything
    const char* button;
    const char* title;
};
void PrintTo(const InfoCase& c, std::ostream* os) { *os << c.name; }

class InfoButtons : public HomeTabsScreenshot, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(InfoButtons, ShowTheirTermsInTheQuestionDialog) {
    const InfoCase& c = GetParam();
    Start(true);
    if (*c.open) Play(std::string("tap-object ") + c.open);
    Play(std::string("tap-object ") + c.button);
    RunFor(0.5);
    const ConfirmationView* view =
        ConfirmationController::Instance()->helper.ConfirmationView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->object().activeInTree());
    EXPECT_EQ(view->TitleLabel->text, c.title);
    EXPECT_FALSE(view->QuestionText->text.empty());
    EXPECT_TRUE(view->YesButton->object().activeSelf());
    EXPECT_EQ(view->YesText->text, "Close");
    EXPECT_FALSE(view->NoButton->object().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Home, InfoButtons,
    ::testing::Values(InfoCase{"IncomePile", "",
                               "HomeCanvas/Pages/Content/CampaignPage/IncomePile/Info", "Income"},
                      InfoCase{"Reliquary", "HomeCanvas/Pages/Content/CampaignPage/ReliquaryButton",
                               "HomeCanvas/HomePopups/ReliquaryPopup/Window/Info", "Reliquary"}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace dusk::test
