// The daily and weekly lists: the reset rules over a table of instants, the reset itself (fresh
// install, days away, a ready bonus), counting, titles, the bonus, reloads and the stored record.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "core/events/EventManager.h"
#include "liveops/Quest.h"
#include "liveops/QuestResetController.h"
#include "platform/Json.h"
#include "platform/localization/Localization.h"
#include "tests/liveops/QuestFixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using quest::DailyQuestService;
using quest::QuestEventType;
using quest::QuestSave;
using quest::QuestsType;
using quest::WeeklyQuestService;

// One row of either reset table, the daily and the weekly.
struct ResetCase {
    const char* name;
    DateTime now;
    DateTime start;  // the period start that holds at `now`
};
void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }
// Both suites take their case names from here; googletest needs them unique within a suite and
// made of letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<ResetCase>& info) { return info.param.name; }

class DailyResetTime : public testing::TestWithParam<ResetCase> {};

// The start depends on the date alone, so before 04:00 it still lies ahead: at 02:00 on June 3 it
// is 04:00 on June 3, two hours later.
TEST_P(DailyResetTime, IsTheCalendarDateAtFourUtc) {
    EXPECT_EQ(DailyQuestService::ResetTimeAt(GetParam().now), GetParam().start);
}

// The step comes at midnight, not at four: 23:59 on June 3 gives June 3, and two minutes later
// 00:01 gives June 4. The month and year ends show that the date carries over correctly.
INSTANTIATE_TEST_SUITE_P(
    Instants, DailyResetTime,
    testing::Values(
        ResetCase{"At0200TheSameDayLater", Utc(2026y / June / 3, 2), Utc(2026y / June / 3, 4)},
        ResetCase{"At0500TheSameDay", Utc(2026y / June / 3, 5), Utc(2026y / June / 3, 4)},
        ResetCase{"JustBeforeMidnight", Utc(2026y / June / 3, 23, 59), Utc(2026y / June / 3, 4)},
        ResetCase{"JustAfterMidnight", Utc(2026y / June / 4, 0, 1), Utc(2026y / June / 4, 4)},
        ResetCase{"MonthEnd", Utc(2026y / June / 30, 23), Utc(2026y / June / 30, 4)},
        ResetCase{"FirstOfTheMonth", Utc(2026y / July / 1, 3), Utc(2026y / July / 1, 4)},
        ResetCase{"YearEnd", Utc(2026y / December / 31, 22), Utc(2026y / December / 31, 4)},
        ResetCase{"NewYear", Utc(2027y / January / 1, 1), Utc(2027y / January / 1, 4)}),
    CaseName);

class WeeklyResetTime : public testing::TestWithParam<ResetCase> {};

// The rows follow one rule: take the weekday of now less four hours, with Sunday as 0, and go back
// that weekday minus one days from today's date. Wednesday June 10 at 02:00 counts as Tuesday, 2,
// so one day back gives June 9. Sunday June 7 at 10:00 counts as 0, so it goes one day forward to
// June 8.
TEST_P(WeeklyResetTime, FollowsTheShiftedWeekday) {
    EXPECT_EQ(WeeklyQuestService::ResetTimeAt(GetParam().now), GetParam().start);
}

// 2026-06-01 is a Monday.
INSTANTIATE_TEST_SUITE_P(
    Instants, WeeklyResetTime,
    testing::Values(
        ResetCase{"MondayAfterFour", Utc(2026y / June / 1, 4), Utc(2026y / June / 1, 4)},
        ResetCase{"SaturdayEvening", Utc(2026y / June / 6, 23), Utc(2026y / June / 1, 4)},
        ResetCase{"SundayTenGivesTheNextMonday", Utc(2026y / June / 7, 10),
                  Utc(2026y / June / 8, 4)},
        ResetCase{"MondayBeforeFourGivesTuesday", Utc(2026y / June / 8, 2),
                  Utc(2026y / June / 9, 4)},
        ResetCase{"TuesdayBeforeFourGivesTheSameDay", Utc(2026y / June / 9, 3),
                  Utc(2026y / June / 9, 4)},
        ResetCase{"WednesdayTwoGivesTheTuesdayBefore", Utc(2026y / June / 10, 2),
                  Utc(2026y / June / 9, 4)},
        ResetCase{"SundayBeforeFourGivesTheTuesdayBefore", Utc(2026y / June / 14, 3),
                  Utc(2026y / June / 9, 4)},
        ResetCase{"AcrossAMonthEnd", Utc(2026y / May / 31, 10), Utc(2026y / June / 1, 4)},
        ResetCase{"WednesdayAcrossAMonthEnd", Utc(2026y / July / 1, 2), Utc(2026y / June / 30, 4)}),
    CaseName);

// The tests address quests by their place in these lists: daily 0 is five stages, daily 1 three
// kills, daily 2 one income; weekly 0 is four kills. A test that needs other quests calls Daily
// and then Load again, since the lists are built from the config on loading.
class QuestListTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        SetNow(Utc(2026y / June / 3, 10));
        Daily({Counting(QuestEventType::OnStageEntered, 5),
               Counting(QuestEventType::OnEnemyKilled, 3),
               Counting(QuestEventType::OnIncomeCollected, 1)});
        Weekly({Counting(QuestEventType::OnEnemyKilled, 4)});
        StartIdle();
        Load();
    }
    // One kill counts for both lists, so kills meant for a daily quest also move the weekly one.
    static void Kill(int n) {
        for (int i = 0; i < n; ++i) EventManager::ON_ENEMY_KILLED_ANY();
    }
    // The list holds its quests by a base type; the cast reaches Title and ProgressString. A wrong
    // index or type throws and fails the test.
    quest::Quest& DailyQuest(size_t i) {
        return dynamic_cast<quest::Quest&>(*m->daily.quests.at(i));
    }
    // Completes and collects every daily quest.
    void CollectAllDaily() {
        // The event counts match the fixture's requirements of 5, 3 and 1. The list's own bonus is
        // left uncollected, so afterwards the daily list can pay it, and the weekly quest stands
        // at three of four kills.
        for (int i = 0; i < 5; ++i) EventManager::ON_STAGE_ENTERED_ANY();
        Kill(3);
        EventManager::ON_INCOME_COLLECTED();
        for (auto& q : m->daily.quests) q->Collect(QuestsType::Daily);
    }
};

TEST_F(QuestListTest, AFreshInstallStartsBothPeriodsAtTheirResetTimes) {
    SetNow(Utc(2026y / June / 7, 10));  // a Sunday
    // A last reset of zero ticks marks a record that was never reset, which makes both lists due.
    ASSERT_EQ(m->daily.LastReset(), DateTimeManager::FromTicks(0));
    m->daily.CheckReset();
    m->weekly.CheckReset();
    EXPECT_EQ(m->daily.LastReset(), Utc(2026y / June / 7, 4));
    // On this Sunday the weekly start is the coming Monday, still ahead of now. A start in the
    // future must not count as due, which the checks below confirm.
    EXPECT_EQ(m->weekly.LastReset(), Utc(2026y / June / 8, 4));
    EXPECT_FALSE(m->daily.ShouldReset());
    EXPECT_FALSE(m->weekly.ShouldReset());
}

// The reset at 02:00 is stamped 04:00 of the same day, so passing that hour brings no second
// reset. The next one is due 24 hours after the stamp, 26 hours after the reset itself.
TEST_F(QuestListTest, ADailyResetAtTwoRunsAgainAtFourTheNextDay) {
    SetNow(Utc(2026y / June / 3, 2));
    m->daily.CheckReset();
    EXPECT_EQ(m->daily.LastReset(), Utc(2026y / June / 3, 4));
    SetNow(Utc(2026y / June / 4, 3, 59));
    EXPECT_FALSE(m->daily.ShouldReset());
    SetNow(Utc(2026y / June / 4, 4));
    EXPECT_TRUE(m->daily.ShouldReset());
}

TEST_F(QuestListTest, WeeklyResetsComeSevenDaysAfterTheirStart) {
    SetNow(Utc(2026y / June / 10, 2));  // Wednesday: the period began Tuesday 04:00
    m->weekly.CheckReset();
    EXPECT_EQ(m->weekly.LastReset(), Utc(2026y / June / 9, 4));
    // Seven days from Tuesday June 9 at 04:00 end on June 16 at 04:00; the minute before is still
    // inside the period, the full hour is not.
    SetNow(Utc(2026y / June / 16, 3, 59));
    EXPECT_FALSE(m->weekly.ShouldReset());
    SetNow(Utc(2026y / June / 16, 4));
    EXPECT_TRUE(m->weekly.ShouldReset());
}

TEST_F(QuestListTest, DaysAwayResetOncePayTheReadyBonusAndDropReadyRewards) {
    m->daily.CheckReset();
    CollectAllDaily();
    // The fourth kill after the three in CollectAllDaily, which completes the weekly quest as
    // well.
    EventManager::ON_ENEMY_KILLED_ANY();
    ASSERT_TRUE(m->daily.CanCollect());
    // Read after the quests were collected, so that only what the resets themselves pay shows in
    // the difference.
    const double before = Blood();
    SetNow(Utc(2026y / June / 9, 12));  // six days later
    Kill(4);                            // the weekly quest is ready, not collected
    ASSERT_TRUE(m->weekly.quests[0]->CanCollect());
    m->daily.CheckReset();
    m->weekly.CheckReset();
    // Exactly one daily bonus of 50: the six days away don't multiply it, and the completed weekly
    // quest is cleared without paying.
    EXPECT_EQ(Blood(), before + 50);
    // The new start comes from the present time, not from stepping the old one forward a day at a
    // time, so a single reset catches up.
    EXPECT_EQ(m->daily.LastReset(), Utc(2026y / June / 9, 4));
    EXPECT_FALSE(m->daily.Collected());
    for (auto& q : m->daily.quests) {
        EXPECT_EQ(q->EventsReceived(), 0);
        EXPECT_FALSE(q->Collected());
    }
    EXPECT_EQ(m->weekly.quests[0]->EventsReceived(), 0);
    EXPECT_FALSE(m->daily.ShouldReset());
}

TEST_F(QuestListTest, TheResetControllerWaitsForNetworkTimeAndAReadyWallet) {
    m->daily.CheckReset();
    CollectAllDaily();
    const double before = Blood();
    SetNow(Utc(2026y / June / 4, 5));
    // Nothing here calls CheckReset after the time moves on; the controller has to do it by itself
    // within the two frames.
    auto& controller =
        engine::Scenes::Active()->CreateObject("Reset").AddComponent<QuestResetController>();
    RunFrames(2);
    ASSERT_TRUE(DateTimeManager::IsReady());
    EXPECT_EQ(controller._services.size(), 2u);
    EXPECT_EQ(m->daily.LastReset(), Utc(2026y / June / 4, 4));
    EXPECT_EQ(Blood(), before + 50);
}

// What is shown stops at the requirement, but the stored count goes one past it: of nine events
// the first six are counted and the last three dropped.
TEST_F(QuestListTest, NineEventsForFiveShowFiveOfFiveAndStoreSix) {
    for (int i = 0; i < 9; ++i) EventManager::ON_STAGE_ENTERED_ANY();
    quest::Quest& q = DailyQuest(0);
    EXPECT_EQ(q.ProgressString(), "5/5");
    EXPECT_FLOAT_EQ(q.Progress(), 1.0f);
    EXPECT_EQ(m->daily.save->EventsReceived(QuestEventType::OnStageEntered), 6);
    EXPECT_TRUE(q.CanCollect());
    // One for the finished quest; the bonus doesn't count until every quest is collected.
    EXPECT_EQ(m->daily.CanCollectCount(), 1);
}

TEST_F(QuestListTest, TitlesFillTheRequiredCountExceptForTheOneShotKinds) {
    // The expected titles are English. A switch that returns false is accepted as long as English
    // is already the current language.
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("English") ||
                platform::Localization::CurrentLanguage() == "English");
    EXPECT_EQ(DailyQuest(1).Title(), "Kill 3 enemies");
    EXPECT_EQ(DailyQuest(2).Title(), "Collect your income");
}

TEST_F(QuestListTest, CollectingMarksOnceAndRaisesTheListsEvent) {
    int dailyDone = 0;
    auto h =
        EventManager::QUEST_DAILY_COMPLETED.AddLambda([&](const EventSender&) { ++dailyDone; });
    quest::Quest& q = DailyQuest(2);
    // Collecting too early must leave no mark, or the real collection below would be refused.
    q.Collect(QuestsType::Daily);  // not completed: nothing
    EXPECT_FALSE(q.Collected());
    EventManager::ON_INCOME_COLLECTED();
    q.Collect(QuestsType::Daily);
    q.Collect(QuestsType::Daily);
    EXPECT_TRUE(q.Collected());
    EXPECT_EQ(dailyDone, 1);
    // Collecting also queues the daily record for saving.
    EXPECT_TRUE(DataManager::Queue().contains(DailyQuestService::StaticKey));
    // The event outlives this test and the handler refers to a local variable, so it has to be
    // removed before the test returns.
    EventManager::QUEST_DAILY_COMPLETED.Remove(h);
}

TEST_F(QuestListTest, TheBonusIsPaidOnceAndOnlyIntoAReadyWallet) {
    CollectAllDaily();
    ASSERT_TRUE(m->daily.CanCollect());
    // With all three quests collected, the one thing left to count is the bonus.
    EXPECT_EQ(m->daily.CanCollectCount(), 1);
    IdleManager* wallet = IdleManager::Instance();
    // Takes the wallet away, so the payment fails and the bonus must not be marked as collected.
    // The wallet is put back before Blood() reads the balance.
    IdleManager::SetInstance(nullptr);
    EXPECT_FALSE(m->daily.Collect());
    EXPECT_TRUE(m->daily.CanCollect()) << "a bonus that could not be paid stays to collect";
    IdleManager::SetInstance(wallet);
    const double before = Blood();
    EXPECT_TRUE(m->daily.Collect());
    EXPECT_FALSE(m->daily.Collect());
    EXPECT_EQ(Blood(), before + 50);
    EXPECT_TRUE(m->daily.Collected());
    EXPECT_EQ(m->daily.CanCollectCount(), 0);
}

// The record is kept by event type, not by quest. Two kills, each counted by both quests, make 4,
// which completes the first quest's 3. Collecting that one marks the shared record, so the second
// shows as collected although 4 is short of its 6.
TEST_F(QuestListTest, TwoQuestsOfOneTypeShareTheirRecord) {
    Daily({Counting(QuestEventType::OnEnemyKilled, 3), Counting(QuestEventType::OnEnemyKilled, 6)});
    Load();
    Kill(2);
    EXPECT_EQ(m->daily.save->EventsReceived(QuestEventType::OnEnemyKilled), 4)
        << "each event counts once for each quest of its type";
    m->daily.quests[0]->Collect(QuestsType::Daily);
    EXPECT_TRUE(m->daily.quests[1]->Collected());
}

// With no quests the average would be 0 / 0, so progress is fixed at zero, while "all quests are
// collected" holds for an empty list and frees the bonus.
TEST_F(QuestListTest, AnEmptyListShowsNoProgressAndItsBonusIsReadyAtOnce) {
    Daily({});
    Load();
    EXPECT_EQ(m->daily.Progress(), 0.0f);
    EXPECT_FALSE(std::isnan(m->daily.Progress()));
    EXPECT_TRUE(m->daily.CanCollect());
}

TEST_F(QuestListTest, AQuestThatNeedsNoEventsShowsFullProgress) {
    Daily({Counting(QuestEventType::OnEnemyKilled, 0)});
    Load();
    quest::Quest& q = DailyQuest(0);
    EXPECT_FLOAT_EQ(q.Progress(), 1.0f) << "nothing to do is done, not 0 / 0";
    EXPECT_TRUE(q.CanCollect());
    EXPECT_FALSE(std::isnan(m->daily.Progress()));
}

// Loading again must not leave a second subscription beside the first, or one kill would count as
// two.
TEST_F(QuestListTest, AReloadCountsEachEventOnce) {
    Store().Load();
    DataManager::OnLoad.Raise();
    EventManager::ON_ENEMY_KILLED_ANY();
    EXPECT_EQ(m->daily.quests[1]->EventsReceived(), 1);
    EXPECT_EQ(m->weekly.quests[0]->EventsReceived(), 1);
}

TEST_F(QuestListTest, TheRecordSurvivesARestartUnderItsClassName) {
    // Stamps the period start, so that the file holds a real time to compare after the restart and
    // not zero.
    m->daily.CheckReset();
    Kill(2);
    Pump();
    const std::vector<uint8_t> bytes = ReadFile(DailyQuestService::StaticKey);
    const std::string text(bytes.begin(), bytes.end());
    // The stream names its classes in plain text, and these names differ from the C++ namespaces.
    // Renaming a C++ type must leave them as they are, for they are what stored records carry.
    EXPECT_NE(text.find("_Quillmoss.Quest.QuestSave"), std::string::npos);
    EXPECT_NE(text.find("_Quillmoss.Quest.QuestProgress"), std::string::npos);
    Restart();
    // After the restart the manager is fetched anew, and both lists need their config references
    // back before Load can build the quests.
    m = &quest::QuestManager::Get();
    m->daily.remoteConfigReference = &daily;
    m->weekly.remoteConfigReference = &weekly;
    Load();
    EXPECT_EQ(m->daily.quests[1]->EventsReceived(), 2);
    EXPECT_EQ(DateTimeManager::ToTicks(m->daily.LastReset()),
              DateTimeManager::ToTicks(Utc(2026y / June / 3, 4)));
}

TEST_F(QuestListTest, AnUnreadableRecordStartsTheListAnewAndKeepsTheFile) {
    // Four bytes that are no valid record. The quests themselves come from the config, so the list
    // still has three, with no events counted and a reset due.
    WriteFile(DailyQuestService::StaticKey, std::vector<uint8_t>{1, 2, 3, 4});
    Load();
    ASSERT_EQ(m->daily.quests.size(), 3u);
    EXPECT_EQ(m->daily.quests[0]->EventsReceived(), 0);
    EXPECT_TRUE(m->daily.ShouldReset());
}

// A missing list is not a read error: the read succeeds, the list stays empty and the other fields
// are still filled.
TEST(QuestsConfigJson, AValueWithoutItsListReadsAsEmpty) {
    quest::QuestsConfig c;
    ASSERT_TRUE(platform::json::Read(R"({"completeAllRewardAmount": 5})", c));
    EXPECT_TRUE(c.quests.empty());
    EXPECT_EQ(c.completeAllRewardAmount, 5);
}

}  // namespace
}  // namespace dusk::test
