// The game's notifications on a recording service with its own clock: the daily reset reminder
// from either side of 04:00 UTC, the income notice after collections, the endless notice, a start
// clearing the last run's, and the banner.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/events/EventManager.h"
#include "economy/IncomeSystem.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "liveops/NotificationsManager.h"
#include "tests/liveops/QuestFixture.h"
#include "tests/liveops/RecordingNotifications.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
// Ticks of 100 ns, the unit of the recording service's clock and of every fire time compared
// below.
constexpr int64_t kHour = RecordingNotifications::kHour;

// Two clocks run here. SetNow sets the network time that says when a reset is due, while the
// service's own `now` is the clock fire times are measured on, so tests compare differences and
// never absolute times.
class NotificationsTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        notices = &RecordingNotifications::Install(639'158'688'000'000'000);  // any local time
    }
    NotificationsManager& Start() {
        auto& m = engine::Scenes::Active()
                      ->CreateObject("Notifications")
                      .AddComponent<NotificationsManager>();
        // Becoming ready takes some frames, so this polls for at most ten. The check after it is
        // an EXPECT because a fatal ASSERT can't be used in a function that returns a value.
        for (int i = 0; i < 10 && !NotificationsManager::IsReady(); ++i) RunFrames(1);
        EXPECT_TRUE(NotificationsManager::IsReady());
        return m;
    }
    // Ticks until the first pending notice with this identifier fires, or -1 when there is none,
    // so a missing notice fails a comparison instead of reading an empty list.
    int64_t FiresIn(int identifier) const {
        const auto list = notices->Of(identifier);
        return list.empty() ? -1 : list.front().notification.fireTime - notices->now;
    }
    RecordingNotifications* notices = nullptr;
};

struct ResetCase {
    const char* name;
    int hour, minute;
    int64_t firesIn;
};
void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class ResetReminder : public NotificationsTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(ResetReminder, IsDueAtFourUtcOfTheNextDayAndRepeatsDaily) {
    // The time is set before the start because the manager schedules the reminder while it starts.
    SetNow(Utc(2026y / June / 3, GetParam().hour, GetParam().minute));
    Start();
    // Network time runs on with the frames: within a second.
    EXPECT_NEAR(static_cast<double>(FiresIn(NotificationsManager::ResetNotificationId)),
                static_cast<double>(GetParam().firesIn), 1e7);
    const auto reset = notices->Of(NotificationsManager::ResetNotificationId).at(0);
    EXPECT_EQ(reset.channel, NotificationsManager::InfoChannelId);
    // The first firing falls on 04:00 UTC, so a repeat of 24 hours keeps it at that hour.
    EXPECT_EQ(reset.notification.repeatInterval, 24 * kHour);
    EXPECT_EQ(reset.notification.title, "Quests and shop are reset!");
    EXPECT_EQ(notices->channels.size(), 2u);
}

// Both cases fire on June 4 at 04:00: from 03:30 that is 24.5 hours, not the half hour to the same
// day's 04:00, and from 04:30 it is 23.5 hours.
INSTANTIATE_TEST_SUITE_P(Starts, ResetReminder,
                         testing::Values(ResetCase{"At0330", 3, 30, 24 * kHour + kHour / 2},
                                         ResetCase{"At0430", 4, 30, 23 * kHour + kHour / 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(NotificationsTest, TwoCollectionsWithinAnHourLeaveOneIncomeNotice) {
    Start();
    EventManager::ON_INCOME_COLLECTED();
    // The half hour tells the two notices apart: if the first one had stayed, it would fire in cap
    // hours less 30 minutes.
    notices->now += kHour / 2;
    EventManager::ON_INCOME_COLLECTED();
    ASSERT_EQ(notices->Of(NotificationsManager::IncomeNotificationId).size(), 1u);
    const int64_t cap = static_cast<int64_t>(IncomeSystem::HourCap());
    EXPECT_EQ(FiresIn(NotificationsManager::IncomeNotificationId), cap * kHour);
}

TEST_F(NotificationsTest, AnEndlessTimeOfZeroLeavesNoNotice) {
    Start();
    NotificationsManager::ScheduleEndlessNotification(minutes(30));
    EXPECT_EQ(FiresIn(NotificationsManager::EndlessNotificationId), kHour / 2);
    // Zero withdraws the notice already scheduled under this identifier; it does not schedule one
    // that is due at once.
    NotificationsManager::ScheduleEndlessNotification(Ticks::zero());
    EXPECT_TRUE(notices->Of(NotificationsManager::EndlessNotificationId).empty());
}

TEST_F(NotificationsTest, AStartClearsWhatTheLastRunScheduled) {
    // Sent straight to the service before any manager exists, as a notice left from an earlier run
    // would be.
    notices->Send(platform::LocalNotification{}, NotificationsManager::EndlessNotificationId,
                  NotificationsManager::GameChannelId);
    Start();
    EXPECT_EQ(notices->cancelAll, 1);
    EXPECT_TRUE(notices->Of(NotificationsManager::EndlessNotificationId).empty());
    // The clearing has to come before the reminder is scheduled, or it would remove that too and
    // leave nothing pending.
    EXPECT_EQ(notices->pending.size(), 1u) << "only the reset reminder";
}

// Start is not called, so the static method finds no manager and has to return without sending.
TEST_F(NotificationsTest, SchedulingWithoutTheManagerDoesNothing) {
    NotificationsManager::ScheduleIncomeNotification(hours(1));
    EXPECT_TRUE(notices->pending.empty());
}

TEST_F(NotificationsTest, ABannerShowsADueNoticeWhenTheDesktopHasNoService) {
    // The process id keeps test runs side by side from sharing the file; it is removed first
    // because an id can come round again.
    const auto file =
        std::filesystem::temp_directory_path() / ("dusk_banner_" + std::to_string(::getpid()));
    std::filesystem::remove(file);
    // The callback's false says that the desktop showed nothing, which leaves the banner to do it.
    // The recording service is no longer the installed one from here on, so this test looks at the
    // banner and not at `notices`.
    platform::LocalNotifications::Install(std::make_unique<platform::EmbeddedNotifications>(
        file, [](const std::string&, const std::string&) { return false; }, nullptr));
    NotificationsManager& m = Start();
    engine::SceneObject& banner = engine::Scenes::Active()->CreateObject("Banner");
    m.banner = &banner;
    m.bannerTitle = &banner.CreateChild("Title").AddComponent<engine::ui::Label>();
    // Hidden first, so that an active banner below can only be the manager's doing.
    banner.SetActive(false);
    // Due now: the calendar form takes a time that has come.
    NotificationsManager::ScheduleCalendarNotification({7, "Hello", "there"},
                                                       platform::LocalNotifications::LocalNow());
    RunFrames(1);
    EXPECT_TRUE(banner.activeSelf());
    EXPECT_EQ(m.bannerTitle->text, "Hello");
    // Frames run at 60 to the second; five more carry the banner past its end.
    RunFrames(static_cast<int>(NotificationsManager::kBannerSeconds * 60) + 5);
    EXPECT_FALSE(banner.activeSelf());
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace dusk::test
