// The whole game with the device clock inside and outside the seasonal events' windows (the
// shipped remote values: Christmas teased from 11 December 2027, running 18 December to 2
// January; Halloween from 24 October to 7 November). In the tease the Christmas toggle asks for
// the day's check-in, paid once a day (christmas_check_in.png); while the event runs it opens
// the popup with its countdown, total and milestones (christmas_toggle.png, christmas_popup.png,
// christmas_info.png), and a collected milestone pays once and stays collected across a
// restart. Before Halloween begins its toggle shows a closed event (halloween_toggle.png,
// halloween_not_started.png) and loot still adds to its total. Pictures in $DUSK_SHOT_DIR or
// the temporary folder.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/patch/PatchManager.h"
#include "core/rewards/ISeasonalEvent.h"
#include "core/save/DataManager.h"
#include "core/time/DeviceClock.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "inventory/InventoryManager.h"
#include "liveops/ChristmasEventController.h"
#include "liveops/HalloweenEventController.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

constexpr const char* kPage = "HomeCanvas/Pages/Content/CampaignPage";
const std::string kChristmasToggle = std::string(kPage) + "/ChristmasEventToggle";
const std::string kHalloweenToggle = std::string(kPage) + "/HalloweenEventToggle";
constexpr const char* kPopup = "HomeCanvas/HomePopups/ChristmasEventPopup/Window";
constexpr const char* kYes = "Dialogs/ConfirmationController/ConfirmationView/YesButton";

class EventRunTest : public GameRunTest {
  protected:
    void TearDown() override {
        device_clock::Set({});
        GameRunTest::TearDown();
    }
    void StartAt(DateTime device, bool first) {
        device_clock::Set([this] { return now; });
        now = device;
        Start(first);
        PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the page
        RunFor(0.5);
    }
    static std::string DialogText() {
        const auto& view = *ConfirmationController::Instance()->helper.ConfirmationView;
        return view.object().activeInTree() ? view.QuestionText->text : "";
    }
    static std::string Text(const std::string& path) { return Get<engine::ui::Label>(path).text; }
    static int Hearts() {
        return InventoryManager::MiscBagCurrency()->Amount(CurrencyType::Hearts);
    }
    DateTime now{};
};

TEST_F(EventRunTest, ChristmasTeasesWithACheckInThenRunsItsMilestonesAcrossARestart) {
    StartAt(time_point_cast<Ticks>(sys_days{2027y / December / 14} + hours(10)), true);
    ASSERT_TRUE(ChristmasEventController::IsReady());
    EXPECT_TRUE(Active(kChristmasToggle)) << "teased";
    EXPECT_FALSE(Active(kHalloweenToggle)) << "Halloween is over and nothing waits";

    // The tease: a tap asks for the day's gift (the fourth of seven days: 30 Blood).
    const double blood = IdleManager::PremiumCurrency();
    Play("tap-object " + kChristmasToggle);
    ASSERT_FALSE(DialogText().empty()) << "the check-in is asked";
    EXPECT_FALSE(Active(kPopup)) << "the popup opens only once the event runs";
    Shot("christmas_check_in.png");
    Play(std::string("tap-object ") + kYes);
    RunFor(3);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood + 30);
    Play("tap-object " + kChristmasToggle);
    EXPECT_EQ(DialogText(), "") << "once a day";
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood + 30);

    // The event runs: the popup shows its countdown and the cookies loot brings.
    now = time_point_cast<Ticks>(sys_days{2027y / December / 21} + hours(10));
    ISeasonalEvent::Christmas()->AddCurrency(150);
    RunFor(0.5);
    EXPECT_TRUE(Active(kChristmasToggle + "/Badge")) << "a milestone waits";
    Shot("christmas_toggle.png");
    Play("tap-object " + kChristmasToggle);
    ASSERT_TRUE(Active(kPopup));
    EXPECT_EQ(Text(std::string(kPopup) + "/Deadline"), "11d 14h 00m");
    EXPECT_EQ(Text(std::string(kPopup) + "/Total/Amount"), "150");
    EXPECT_EQ(Text(std::string(kPopup) + "/Milestones/Milestone1/Status"), "Collect");
    EXPECT_EQ(Text(std::string(kPopup) + "/Milestones/Milestone2/Cost"), "300");
    Shot("christmas_popup.png");

    const int hearts = Hearts();
    Play(std::string("tap-object ") + kPopup + "/Milestones/Milestone1");
    Play(std::string("tap-object ") + kPopup + "/Milestones/Milestone1");
    RunFor(3);
    EXPECT_EQ(Hearts(), hearts + 5) << "paid once";
    EXPECT_EQ(Text(std::string(kPopup) + "/Milestones/Milestone1/Status"), "Collected");
    EXPECT_FALSE(Active(kChristmasToggle + "/Badge"));

    Play(std::string("tap-object ") + kPopup + "/Info");
    EXPECT_NE(DialogText().find("Daily quest: 10"), std::string::npos) << DialogText();
    Shot("christmas_info.png");
    Play(std::string("tap-object ") + kYes);

    ASSERT_TRUE(
        RunUntil([] { return !DataManager::HasQueued() && !DataManager::SavesInFlight(); }, 600));
    engine::Engine::Get().Reset();
    StartAt(now, false);
    ASSERT_TRUE(ChristmasEventController::IsReady());
    EXPECT_EQ(ChristmasEventController::Cookies(), 150);
    EXPECT_TRUE(ChristmasEventController::Collected(0));
    EXPECT_FALSE(ChristmasEventController::ReadyToCollect(0));
    EXPECT_EQ(Hearts(), hearts + 5);
}

// Outside both windows: Halloween, not started yet, keeps its toggle, its popup saying the event
// is closed; Christmas, before its tease, hides for the run. Loot adds to the totals all the same.
TEST_F(EventRunTest, OutsideTheWindowsOnlyAHalloweenNotStartedShowsAndLootStillCounts) {
    StartAt(time_point_cast<Ticks>(sys_days{2027y / June / 1} + hours(10)), true);
    ASSERT_TRUE(HalloweenEventController::IsReady());
    EXPECT_FALSE(HalloweenEventController::EventIsActive());
    EXPECT_FALSE(Active(kChristmasToggle)) << "before its tease";
    ASSERT_TRUE(Active(kHalloweenToggle)) << "not over: it has not begun";
    ISeasonalEvent::Halloween()->AddCurrency(20);
    Shot("halloween_toggle.png");
    Play("tap-object " + kHalloweenToggle);
    const std::string popup = "HomeCanvas/HomePopups/HalloweenEventPopup/Window";
    ASSERT_TRUE(Active(popup));
    EXPECT_EQ(Text(popup + "/Deadline"), "Event Closed");
    EXPECT_EQ(Text(popup + "/Total/Amount"), "20");
    Shot("halloween_not_started.png");
}

}  // namespace
}  // namespace dusk::test
