// The embedded local notifications: entries kept in their file across runs, delivery to the
// desktop or else the banner, a repeating entry firing once however long the game was closed,
// and an unreadable file set aside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/notify/LocalNotifications.h"

namespace dusk::platform {
namespace {

// Ticks in an hour: 10,000,000 to the second times 3,600.
constexpr int64_t kHour = 36'000'000'000;
constexpr LocalTicks kNoon = 639'158'688'000'000'000 + 12 * kHour;  // 2026-06-01 12:00

// Gives each test its own folder and stands in for the desktop and the banner with two lists of
// titles. The process id and test name in the folder's name keep parallel runs apart.
class EmbeddedNotificationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("dusk_notify_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Builds the notifications over the same file on each call, so a second call acts as the next
    // run of the game. The callbacks hold a pointer to the fixture, so the result must not outlive
    // the test.
    EmbeddedNotifications Make() {
        return EmbeddedNotifications(
            dir / "notifications.json",
            [this](const std::string& t, const std::string&) {
                // A title is recorded only if the desktop accepts it; returning false is what
                // sends the notification on to the banner.
                if (desktopAnswers) desktop.push_back(t);
                return desktopAnswers;
            },
            [this](const std::string& t, const std::string&) {
                banner.push_back(t);
                return true;
            });
    }
    static LocalNotification At(LocalTicks t, const char* title = "Reminder") {
        LocalNotification n;
        n.title = title;
        n.text = "text";
        n.fireTime = t;
        return n;
    }

    std::filesystem::path dir;
    bool desktopAnswers = true;
    std::vector<std::string> desktop, banner;
};

TEST_F(EmbeddedNotificationsTest, EntriesOutliveTheRunAndFireOnceWhenDue) {
    {
        EmbeddedNotifications n = Make();
        n.Send(At(kNoon + kHour, "Income"), 1, "game");
        n.Send(At(kNoon + 2 * kHour, "Endless"), 2, "game");
        // Id 1 is sent twice, so two entries remain and the first now waits until three hours past
        // noon.
        n.Send(At(kNoon + 3 * kHour, "Income again"), 1, "game");  // replaces the first
    }
    // The earlier object is gone with its scope, so whatever this one knows was read from the
    // file.
    EmbeddedNotifications n = Make();
    ASSERT_EQ(n.Entries().size(), 2u);
    EXPECT_EQ(n.Status(1), NotificationStatus::Scheduled);
    // A fire time equal to the current time is already due. The second call, one tick later, must
    // not deliver it again. Had the replaced "Income" survived, it would show up here too.
    n.Deliver(kNoon + 2 * kHour);
    n.Deliver(kNoon + 2 * kHour + 1);
    EXPECT_EQ(desktop, (std::vector<std::string>{"Endless"}));
    EXPECT_EQ(n.Status(2), NotificationStatus::Delivered);
    EXPECT_EQ(n.Status(1), NotificationStatus::Scheduled);
    n.Cancel(1);
    EXPECT_EQ(n.Status(1), NotificationStatus::Unknown);
    n.CancelAll();
    // Reads the file afresh, which proves that the cancelling was written and not just done in
    // memory.
    EXPECT_TRUE(Make().Entries().empty());
}

TEST_F(EmbeddedNotificationsTest, ARepeatingEntryFiresOnceHoweverManyIntervalsPassed) {
    EmbeddedNotifications n = Make();
    LocalNotification daily = At(kNoon);
    daily.repeatInterval = 24 * kHour;
    n.Send(daily, 0, "info");
    // Four fire times have passed, on days 0, 1, 2 and 3, yet one notification goes out. The entry
    // then moves to the first fire time still ahead, noon of day 4, and stays scheduled.
    n.Deliver(kNoon + 3 * 24 * kHour + kHour);  // three days and an hour later
    EXPECT_EQ(desktop.size(), 1u);
    EXPECT_EQ(n.Status(0), NotificationStatus::Scheduled);
    EXPECT_EQ(n.Entries()[0].notification.fireTime, kNoon + 4 * 24 * kHour);
    // One tick before the new fire time nothing may go out.
    n.Deliver(kNoon + 4 * 24 * kHour - 1);
    EXPECT_EQ(desktop.size(), 1u);
}

TEST_F(EmbeddedNotificationsTest, WithoutADesktopServiceTheBannerShowsIt) {
    desktopAnswers = false;
    EmbeddedNotifications n = Make();
    n.Send(At(kNoon), 1, "game");
    n.Deliver(kNoon);
    EXPECT_TRUE(desktop.empty());
    EXPECT_EQ(banner, (std::vector<std::string>{"Reminder"}));
}

TEST_F(EmbeddedNotificationsTest, AnUnreadableFileIsSetAsideAndStartsEmpty) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // file is read.
    std::ofstream(dir / "notifications.json") << "{ not json";
    EmbeddedNotifications n = Make();
    EXPECT_TRUE(n.Entries().empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "notifications.json.unreadable"));
    n.Send(At(kNoon), 1, "game");
    // A new file is written in place of the one set aside, and the next run can read it.
    EXPECT_EQ(Make().Entries().size(), 1u);
}

}  // namespace
}  // namespace dusk::platform
