// The income pile: its pictures, the tap that pays and settles, the battle's parked gains at
// start, and the "storage is full" notification.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "core/time/DateTimeManager.h"
#include "economy/IncomeSystem.h"
#include "economy/views/IncomeView.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "liveops/NotificationsManager.h"
#include "tests/liveops/RecordingNotifications.h"
#include "tests/ui/burst_fixture.h"
#include "ui/MinionUnlockView.h"

namespace dusk::test {
namespace {

using namespace std::chrono_literals;
using engine::SceneObject;

// Drives the income pile from a prepared stash to the player's balances and the storage notice.
// SetUp gives the scene a set clock, a recorder for notifications and a loaded IncomeSystem, which
// the view and the checks share. A test normally fills that state with Stash before it creates the
// view, runs a few frames so the view picks it up, then collects and lets the burst land. Balances
// are compared as differences from a reading taken beforehand, so the starting amounts do not
// matter.
class IncomeViewTest : public BurstTest {
  protected:
    void SetUp() override {
        BurstTest::SetUp();
        // The loopback address keeps the clock off any outside time server; the time comes from
        // SetTime below.
        DateTimeManager::SetNtpServer("127.0.0.1");
        auto& time = engine::Scenes::Active()->CreateObject("Time").AddComponent<DateTimeManager>();
        time.SetTime(DateTimeManager::ToTicks(DeviceNow()));
        // The recorder goes in before the NotificationsManager is created, so notices scheduled
        // from its start on are captured.
        notices = &RecordingNotifications::Install(platform::LocalNotifications::LocalNow());
        engine::Scenes::Active()
            ->CreateObject("Notifications")
            .AddComponent<NotificationsManager>();
        income = IncomeSystem::Instance();
        ASSERT_NE(income, nullptr);
        income->Load();
        ASSERT_TRUE(income->Loaded());
    }

    // How long after the service's now the notice fires.
    Ticks FireAfter(const RecordingNotifications::Sent& s) const {
        // Both times are on the recorder's local clock, so the time zone offset cancels out.
        return Ticks(s.notification.fireTime - notices->now);
    }
    static DateTime DeviceNow() {
        return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
    }

    // Puts `amounts` in the stash as if they had accrued, the last collection `ago`.
    void Stash(std::vector<CurrencyDouble> amounts, Ticks ago) {
        // Writes straight into the live runtime data. The last update is now even when the last
        // collection is hours ago, so the pile has its age without those hours being due as income
        // on top of the given amounts.
        IncomeRuntimeData& data = income->RuntimeData();
        data.stash = std::move(amounts);
        data.SetLastCollectedDateTime(DateTimeManager::UtcNow() - ago);
        data.SetLastUpdatedDateTime(DateTimeManager::UtcNow());
    }

    IncomeView& View() {
        SceneObject& o = engine::Scenes::Active()->CreateObject("Income");
        // The object stays inactive until the three picture pointers are set, so the view never
        // becomes active with a null picture.
        o.SetActive(false);
        auto& view = o.AddComponent<IncomeView>();
        view.smallObj = &o.CreateChild("Small");
        view.MediumObj = &o.CreateChild("Medium");
        view.LargeObj = &o.CreateChild("Large");
        o.SetActive(true);
        return view;
    }

    // A type with no entry reads as 0, the same as an entry that holds nothing.
    static double Stashed(const IncomeSystem& income, CurrencyType type) {
        for (const CurrencyDouble& c : income.RuntimeData().Stash())
            if (c.type == type) return c.amount;
        return 0;
    }

    IncomeSystem* income = nullptr;
    RecordingNotifications* notices = nullptr;
};

struct PictureCase {
    const char* name;
    PileSize size;
    bool small, medium, large;
};
// GoogleTest finds this overload by argument lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class IncomeViewPictures : public IncomeViewTest,
                           public ::testing::WithParamInterface<PictureCase> {};

TEST_P(IncomeViewPictures, ShowsThePictureOfItsSize) {
    IncomeView& view = View();
    const PictureCase& c = GetParam();
    // The amount is 3 Nether in every case, so only the size can decide the picture; None shows
    // nothing although the amounts are not empty.
    view.SetViewModel(IncomeViewModel(c.size, {CurrencyInt(CurrencyType::Nether, 3)}));
    EXPECT_EQ(view.smallObj->activeSelf(), c.small);
    EXPECT_EQ(view.MediumObj->activeSelf(), c.medium);
    EXPECT_EQ(view.LargeObj->activeSelf(), c.large);
}

INSTANTIATE_TEST_SUITE_P(
    IncomeView, IncomeViewPictures,
    ::testing::Values(PictureCase{"None", PileSize::None, false, false, false},
                      PictureCase{"Small", PileSize::Small, true, false, false},
                      PictureCase{"Medium", PileSize::Medium, false, true, false},
                      PictureCase{"Large", PileSize::Large, false, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(IncomeViewTest, RefreshShowsThePileByTheHoursSinceCollection) {
    Stash({{CurrencyType::Nether, 40}}, 5h);
    IncomeView& view = View();
    RunFrames(3, kDt);
    EXPECT_EQ(view.ViewModel().Size(), PileSize::Medium);
    EXPECT_TRUE(view.MediumObj->activeSelf());
}

// A tap pays the whole amounts through the burst; the fractions stay for the next time.
TEST_F(IncomeViewTest, TapPaysTheWholeAmountsAsTheSpritesLand) {
    // Of 30.7 Nether 30 is paid and 0.7 stays; of 5.4 Souls 5 is paid and 0.4 stays.
    Stash({{CurrencyType::Nether, 30.7}, {CurrencyType::Souls, 5.4}}, 2h);
    IncomeView& view = View();
    RunFrames(2, kDt);
    const double nether = IdleManager::SoftCurrency(), souls = IdleManager::AscensionCurrency();

    view.Collect();
    RunFrames(1, kDt);
    EXPECT_FALSE(Flying().empty());
    EXPECT_LT(IdleManager::SoftCurrency() - nether, 30);  // still in the air
    Land();
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency() - nether, 30);
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency() - souls, 5);
    EXPECT_NEAR(Stashed(*income, CurrencyType::Nether), 0.7, 1e-3);
    EXPECT_NEAR(Stashed(*income, CurrencyType::Souls), 0.4, 1e-3);
    // The leftover 0.7 and 0.4 do not make a pile.
    EXPECT_EQ(view.ViewModel().Size(), PileSize::None);
}

// Uses the hierarchy that Build creates, not the hand-made pictures of View, and enters through
// the pointer event instead of calling Collect. Eight hours give the large picture, where five
// give the medium one.
TEST_F(IncomeViewTest, BuiltPileShowsItsSizeAndPaysOnAClick) {
    Stash({{CurrencyType::Nether, 9}}, 8h);
    SceneObject& canvas = engine::Scenes::Active()->CreateObject("Canvas");
    IncomeView& view = IncomeView::Build(canvas);
    RunFrames(2, kDt);
    EXPECT_TRUE(view.LargeObj->activeSelf());
    EXPECT_FALSE(view.smallObj->activeSelf());
    const double nether = IdleManager::SoftCurrency();
    engine::ui::PointerEventData click{};
    view.OnPointerClick(click);
    Land();
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency() - nether, 9);
    EXPECT_FALSE(view.LargeObj->activeSelf());
}

// With nothing to pay no sprites fly, yet the time since collection drops from 3 hours to under a
// minute (1/60 hour).
TEST_F(IncomeViewTest, TappingAnEmptyPileStillSettlesACollection) {
    Stash({}, 3h);
    IncomeView& view = View();
    RunFrames(2, kDt);
    EXPECT_EQ(view.ViewModel().Size(), PileSize::None);

    view.Collect();
    RunFrames(1, kDt);
    EXPECT_TRUE(Flying().empty());
    EXPECT_LT(income->HoursSinceCollection(), 1.0 / 60);
}

TEST_F(IncomeViewTest, WithoutNetworkTimeATapDoesNothing) {
    Stash({{CurrencyType::Nether, 12}}, 2h);
    IncomeView& view = View();
    RunFrames(1, kDt);
    DateTimeManager* time = engine::Engine::FindObjectOfType<DateTimeManager>();
    // The reset comes after a frame with a valid clock, so the view is already running when the
    // time goes away. The stash must then still hold exactly 12: neither paid out nor added to.
    time->Reset();
    ASSERT_FALSE(DateTimeManager::IsReady());
    view.Collect();
    Land();
    EXPECT_DOUBLE_EQ(Stashed(*income, CurrencyType::Nether), 12);
}

// The last battle's parked gains fly once when the view first starts.
TEST_F(IncomeViewTest, TempPileIsPaidOnceAtStart) {
    // Parked before the view exists, because the payout belongs to the view's start. Unlike a tap,
    // it pays the fraction too: the full 12.5 arrives.
    income->AddTemp({{CurrencyType::Souls, 12.5}});
    const double souls = IdleManager::AscensionCurrency();
    View();
    RunFrames(2, kDt);
    EXPECT_FALSE(Flying().empty());
    Land();
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency() - souls, 12.5);
    // The emptied temporary stash is what keeps later refreshes from paying the same gains again.
    EXPECT_TRUE(income->RuntimeData().TempStash().empty());

    RunFrames(250, kDt);  // two refreshes later
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency() - souls, 12.5);
}

struct NoticeCase {
    const char* name;
    Ticks sinceCollection;
    bool scheduled;
    // Measured from the recorder's now; not read when no notice is expected.
    Ticks fireAfter;
};
void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class IncomeViewNotice : public IncomeViewTest, public ::testing::WithParamInterface<NoticeCase> {};

// The notice is set for the moment the 12-hour storage fills, if that is still ahead.
TEST_P(IncomeViewNotice, ScheduledForWhenTheStorageFills) {
    const NoticeCase& c = GetParam();
    // The stash is empty on purpose: the notice depends on the time since collection, not on the
    // amounts.
    Stash({}, c.sinceCollection);
    View();
    RunFrames(3, kDt);
    const auto list = notices->Of(NotificationsManager::IncomeNotificationId);
    if (!c.scheduled) {
        EXPECT_TRUE(list.empty());
        // Leaves before list[0], which does not exist when nothing was scheduled.
        return;
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].notification.title, "Viri rewards are ready!");
    // A minute of tolerance, since the collection time and the recorder's now are read from the
    // running clock at different moments.
    EXPECT_NEAR(std::chrono::duration<double>(FireAfter(list[0])).count(),
                std::chrono::duration<double>(c.fireAfter).count(), 60);
}

// Two hours after a collection, 12 - 2 = 10 hours remain; after thirteen the storage filled an
// hour ago and nothing is scheduled.
INSTANTIATE_TEST_SUITE_P(IncomeView, IncomeViewNotice,
                         ::testing::Values(NoticeCase{"TwoHoursAgo", 2h, true, 10h},
                                           NoticeCase{"ThirteenHoursAgo", 13h, false, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

// A tap empties the storage: the notice moves to a whole cap from the collection, also when
// none was due at start.
TEST_F(IncomeViewTest, ACollectionMovesTheNoticeToAFullCapAhead) {
    Stash({{CurrencyType::Nether, 9}}, 13h);
    IncomeView& view = View();
    RunFrames(3, kDt);
    ASSERT_TRUE(notices->Of(NotificationsManager::IncomeNotificationId).empty());

    view.Collect();
    Land();
    const auto list = notices->Of(NotificationsManager::IncomeNotificationId);
    ASSERT_EQ(list.size(), 1u);
    // Exact, unlike the check above: the new notice is a full 12 hours from the recorder's now,
    // with no earlier collection time in the sum.
    EXPECT_EQ(FireAfter(list[0]), Ticks(12h));
}

struct RevealCase {
    const char* name;
    double shownSeconds;
    bool allowed;
};
void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.name; }

class ForceReveal : public ::testing::TestWithParam<RevealCase> {};

TEST_P(ForceReveal, AllowedOnlyAfterTheFirstSecond) {
    MinionUnlockView view;
    // Backdates the activation instead of waiting: 1.5 puts it one and a half seconds in the past.
    // The casts are needed because fractional seconds and the system clock's own resolution do not
    // convert to Ticks implicitly.
    view.activatedAt = std::chrono::time_point_cast<Ticks>(
        std::chrono::system_clock::now() -
        std::chrono::duration_cast<Ticks>(std::chrono::duration<double>(GetParam().shownSeconds)));
    EXPECT_EQ(view.AllowForceReveal(), GetParam().allowed);
}

// The cases bracket the limit from both sides, at 0.5 and 1.5 seconds, far enough from it that the
// time between backdating and checking does not matter.
INSTANTIATE_TEST_SUITE_P(IncomeView, ForceReveal,
                         ::testing::Values(RevealCase{"JustShown", 0, false},
                                           RevealCase{"HalfASecond", 0.5, false},
                                           RevealCase{"PastTheFirstSecond", 1.5, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
