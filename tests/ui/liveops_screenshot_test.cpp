// Headless pictures of the quests popup's Daily, Weekly and Achievements tabs, of the daily gift
// entry heading the shop page, and of the notification banner a due reminder shows where the
// desktop has no notification service. Written to $DUSK_SHOT_DIR (or the temporary folder) as
// quests_daily.png, quests_weekly.png, quests_achievements.png, gift_entry.png and banner.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/ui/Label.h"
#include "platform/app/AppInfo.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

constexpr const char* kQuests = "HomeCanvas/HomePopups/QuestsPopup/Window";

class LiveopsScreenshot : public GameRunTest {
  protected:
    void SetUp() override {
        GameRunTest::SetUp();
        // No desktop service: a due notification shows in the game's banner.
        if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) bus_ = bus;
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    void TearDown() override {
        if (!bus_.empty()) ::setenv("DBUS_SESSION_BUS_ADDRESS", bus_.c_str(), 1);
        GameRunTest::TearDown();
    }
    std::string bus_;
};

TEST_F(LiveopsScreenshot, TheQuestTabsTheGiftEntryAndTheBanner) {
    platform::AppInfo::SetDevelopmentBuild(true);  // the console is a development tool
    Start(true);
    Play("tap-object HomeCanvas/Pages/Content/CampaignPage/QuestsButton");
    ASSERT_TRUE(Object(kQuests).activeInTree());
    const std::string area = std::string(kQuests) + "/Area/";
    EXPECT_TRUE(Object(area + "DailyPage").activeSelf());
    Shot("quests_daily.png");
    Play("tap-object " + area + "WeeklyTab");
    EXPECT_TRUE(Object(area + "WeeklyPage").activeSelf());
    EXPECT_FALSE(Object(area + "DailyPage").activeSelf());
    Shot("quests_weekly.png");
    Play("tap-object " + area + "AchievementsTab");
    EXPECT_TRUE(Object(area + "AchievementsPage").activeSelf());
    Shot("quests_achievements.png");
    Play(std::string("tap-object ") + kQuests + "/Close");
    EXPECT_FALSE(Object(kQuests).activeInTree());

    Play("tap-object HomeCanvas/Menu/ShopTab");
    RunFor(0.5);
    ASSERT_TRUE(Object(PagePath("ShopPage/ChestGiftEntry")).activeInTree());
    Shot("gift_entry.png");

    EXPECT_EQ(engine::DebugConsole::Execute("notify reset 0"), "notify: reset in 0 s");
    ASSERT_TRUE(RunUntil(
        [] {
            engine::SceneObject* b = engine::InputScript::FindPath("NotificationCanvas/Banner");
            return b && b->activeInTree();
        },
        600));
    EXPECT_FALSE(Get<engine::ui::Label>("NotificationCanvas/Banner/Title").text.empty());
    Shot("banner.png");
}

}  // namespace
}  // namespace dusk::test
