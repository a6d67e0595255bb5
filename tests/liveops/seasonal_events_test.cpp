// The seasonal events: their windows on the device clock (tease, running, over, a year on), the
// countdown text, milestones unlocked by the rounded total and paid once in order, the delayed
// additions and their game-time rule, the bundle caps on their tiles, the save record, and the
// Christmas check-in with the clock moved back.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "core/save/DataManager.h"
#include "core/time/DeviceClock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/ChristmasEventController.h"
#include "liveops/HalloweenEventController.h"
#include "liveops/SeasonalEventViews.h"
#include "platform/Nrbf.h"
#include "platform/Object.h"
#include "shop/ShopItemView.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/FixedRemoteConfig.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

// Builds a UTC moment from a calendar day plus an optional time of day, midnight by default, in
// the tick resolution of DateTime.
DateTime At(year_month_day day, hours h = hours(0), minutes m = minutes(0),
            seconds s = seconds(0)) {
    return time_point_cast<Ticks>(sys_days{day} + h + m + s);
}

// Halloween from 24 October to 7 November 2027; Christmas from the 20th to the 30th of December
// with seven check-in days, so its tease window opens on the 13th.
constexpr const char* kRemote = R"({
  "Halloween": {"StartDate": "2027-10-24T00:00:00Z", "EndDate": "2027-11-07T00:00:00",
                "maxBuysSmall": 3, "maxBuysBig": 2, "maxBuysHuge": 1,
                "Milestones": [{"PumpkinsRequired": 100, "HeartsReward": 5},
                               {"PumpkinsRequired": 200, "HeartsReward": 7},
                               {"PumpkinsRequired": 300, "ChestReward": true}],
                "PumpkinsPerTrigger": {"DailyGift": 20, "DailyQuest": 10, "WeeklyQuest": 50}},
  "Christmas": {"StartDate": "2027-12-20T00:00:00Z", "EndDate": "2027-12-30T00:00:00Z",
                "maxBuysSmall": 1,
                "Milestones": [{"CookiesRequired": 10, "SoulsReward": 3, "HeartsReward": 9},
                               {"CookiesRequired": 20, "HeartsReward": 5}],
                "CheckIn": [{"Reward": 2, "Amount": 10}, {"Reward": 2, "Amount": 11},
                            {"Reward": 2, "Amount": 12}, {"Reward": 2, "Amount": 13},
                            {"Reward": 2, "Amount": 14}, {"Reward": 2, "Amount": 15},
                            {"Reward": 3, "Amount": 16}]}
})";

// Common ground for the event tests: a device clock that the test moves by assigning to now, the
// remote configuration above, and a running idle scene. The controllers are not started here,
// because several tests need to act before they exist.
class SeasonalEventTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The lambda reads now on each call, so a later assignment moves the clock for controllers
        // already running. It captures the fixture, which is why TearDown has to put the clock
        // back before the fixture is gone.
        device_clock::Set([this] { return now; });
        FixedRemoteConfig::Use(kRemote);
        StartIdle();
    }
    void TearDown() override {
        device_clock::Set({});
        EconomyTest::TearDown();
    }
    // Creates both controllers and runs frames until both report ready, ten at most, so a
    // controller that never loads fails the test instead of hanging it. A test that needs another
    // date sets now first.
    void StartEvents() {
        engine::Scene& scene = *engine::Scenes::Active();
        scene.CreateObject("Halloween").AddComponent<HalloweenEventController>();
        scene.CreateObject("Christmas").AddComponent<ChristmasEventController>();
        for (int i = 0; i < 10 && !(HalloweenEventController::IsReady() &&
                                    ChristmasEventController::IsReady());
             ++i)
            RunFrames(1);
        ASSERT_TRUE(HalloweenEventController::IsReady());
        ASSERT_TRUE(ChristmasEventController::IsReady());
    }
    // The record as the controller would write it now.
    template <class C>
    static std::shared_ptr<typename C::SaveRecord> Record() {
        // Data() hands out a type-erased object; Share gives a typed pointer to the record in it,
        // which the callers check for null before looking inside.
        return C::Instance()->Data().template Share<typename C::SaveRecord>();
    }
    // The second day of the Halloween window, and well before the Christmas tease. Tests that
    // don't set a date run with Halloween active.
    DateTime now = At(2027y / October / 25);
};

// --- windows

enum class Event { Halloween, Christmas };

// One moment on the clock with the state expected from it. Active and over are separate flags
// because both can be false: before Halloween starts, and during the Christmas tease.
struct WindowCase {
    const char* name;
    Event event;
    DateTime now;
    bool active;
    bool over;
    const char* deadline;
};
// GoogleTest finds this by argument lookup and prints the case name in a failure in place of the
// raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class SeasonalEventWindowTest : public SeasonalEventTest,
                                public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SeasonalEventWindowTest, TheWindowAndItsDeadlineFollowTheDeviceClock) {
    const WindowCase& c = GetParam();
    // The date is set before the controllers start, so they never see the fixture's default day.
    now = c.now;
    StartEvents();
    if (c.event == Event::Halloween) {
        EXPECT_EQ(HalloweenEventController::EventIsActive(), c.active);
        EXPECT_EQ(HalloweenEventController::EventIsOver(), c.over);
        EXPECT_EQ(HalloweenEventController::Deadline(), c.deadline);
        // Comparing the two booleans checks both directions: the wardrobe context is Halloween
        // while the event is active, and isn't Halloween in the other cases.
        EXPECT_EQ(WardrobeManager::GetEventContext() == WardrobeEventContext::Halloween, c.active);
    } else {
        EXPECT_EQ(ChristmasEventController::EventIsActive(), c.active);
        EXPECT_EQ(ChristmasEventController::EventIsOver(), c.over);
        EXPECT_EQ(ChristmasEventController::Deadline(), c.deadline);
        EXPECT_EQ(WardrobeManager::GetEventContext() == WardrobeEventContext::Christmas, c.active);
    }
}

// The end is exclusive: at midnight on 7 November the event is over. From 25 October 12:00 that
// leaves 12 days 12 hours. Exactly 24 hours left still reads "01d 00h 00m"; one second less
// switches to the form with seconds, "00d 23h 59m 59s". The Christmas tease counts to the start
// instead: 13 December 10:00 to the 20th is 6 days 14 hours. Before its tease Christmas already
// reports over, whereas Halloween before its start does not. A year later both stay closed, so the
// year counts.
INSTANTIATE_TEST_SUITE_P(
    Windows, SeasonalEventWindowTest,
    ::testing::Values(
        WindowCase{"HalloweenBeforeItsStart", Event::Halloween, At(2027y / October / 23, hours(23)),
                   false, false, "Event Closed"},
        WindowCase{"HalloweenRunning", Event::Halloween, At(2027y / October / 25, hours(12)), true,
                   false, "12d 12h 00m"},
        WindowCase{"HalloweenOneDayLeft", Event::Halloween, At(2027y / November / 6), true, false,
                   "01d 00h 00m"},
        WindowCase{"HalloweenLastSecondsOfADay", Event::Halloween,
                   At(2027y / November / 6, hours(0), minutes(0), seconds(1)), true, false,
                   "00d 23h 59m 59s"},
        WindowCase{"HalloweenAtItsEnd", Event::Halloween, At(2027y / November / 7), false, true,
                   "Event Closed"},
        WindowCase{"HalloweenAYearLater", Event::Halloween, At(2028y / October / 25), false, true,
                   "Event Closed"},
        WindowCase{"ChristmasBeforeItsTease", Event::Christmas,
                   At(2027y / December / 12, hours(23), minutes(59)), false, true, "Event Closed"},
        WindowCase{"ChristmasTeased", Event::Christmas, At(2027y / December / 13, hours(10)), false,
                   false, "Opens in\n06d 14h 00m"},
        WindowCase{"ChristmasRunning", Event::Christmas, At(2027y / December / 29, hours(1)), true,
                   false, "00d 23h 00m 00s"},
        WindowCase{"ChristmasOver", Event::Christmas, At(2027y / December / 30), false, true,
                   "Event Closed"},
        WindowCase{"ChristmasAYearLater", Event::Christmas, At(2028y / December / 21), false, true,
                   "Event Closed"}),
    [](const auto& p) { return std::string(p.param.name); });

// An absent value is an empty configuration: the fallback dates of 2021 close the event and
// every cap is 0. A broken one is warned about and the local file is read in its place.
TEST_F(SeasonalEventTest, AnAbsentValueClosesTheEventAndABrokenOneFallsBackToTheLocalFile) {
    // The cap tells the sources apart: 0 comes from the empty configuration, 3 from the local
    // file.
    struct Case {
        const char* remote;
        bool over;
        int capSmall;
        bool warned;
    };
    for (const Case& c :
         {Case{R"({})", true, 0, false}, Case{R"({"Halloween": "{not json"})", false, 3, true}}) {
        SCOPED_TRACE(c.remote);
        // The log is emptied each round, so a warning found below belongs to this round's
        // controller.
        engine::Log::Clear();
        // The configuration is replaced before the controller is created, since the controller
        // loads it while starting.
        FixedRemoteConfig::Use(c.remote);
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Halloween");
        o.AddComponent<HalloweenEventController>();
        for (int i = 0; i < 5 && !HalloweenEventController::IsReady(); ++i) RunFrames(1);
        ASSERT_TRUE(HalloweenEventController::IsReady()) << "the record keeps being saved";
        EXPECT_EQ(HalloweenEventController::EventIsOver(), c.over);
        EXPECT_EQ(HalloweenEventController::MaxBuysSmall(), c.capSmall);
        // The warning may stand on any line, so all of them are searched. The empty configuration
        // must leave none, which keeps "no event set up" distinct from "could not be read".
        bool warned = false;
        for (const std::string& line : LogTexts())
            warned |= line.find(
                          "[HalloweenEventController] (LoadRemoteConfig): Couldn't load "
                          "remote config") != std::string::npos;
        EXPECT_EQ(warned, c.warned);
        // Destroyed at once and not at the end of a frame, so the next round never has two
        // controllers alive together.
        engine::Engine::DestroyNow(o);
    }
}

// --- milestones

TEST_F(SeasonalEventTest, MilestonesUnlockByTheTotalAndArePaidOnceInOrder) {
    StartEvents();
    // With costs of 100, 200 and 300, a total of 250 unlocks the first two milestones and leaves
    // the third locked.
    HalloweenEventController::AddPumpkins(250);
    using H = HalloweenEventController;
    EXPECT_TRUE(H::Unlocked(0));
    EXPECT_TRUE(H::Unlocked(1));
    EXPECT_FALSE(H::Unlocked(2));
    EXPECT_TRUE(H::ReadyToCollect(0));
    EXPECT_FALSE(H::ReadyToCollect(1)) << "its predecessor is not collected";
    EXPECT_FALSE(H::ReadyToCollect(2));
    EXPECT_FALSE(H::ReadyToCollect(3)) << "no such milestone";

    const int hearts = Misc(CurrencyType::Hearts);
    H::CollectMileStone(0);
    // The repeat comes before any frame has run, while the first reward is still on its way. The
    // milestone must therefore count as collected from the call itself, not from the landing of
    // the burst.
    H::CollectMileStone(0);
    RunFrames(30, 0.1);  // the collection burst lands
    EXPECT_EQ(Misc(CurrencyType::Hearts), hearts + 5) << "paid once";
    EXPECT_TRUE(H::ReadyToCollect(1));
    // The second reward of 7 comes on top of the first 5, hence 12 over the starting amount.
    H::CollectMileStone(1);
    RunFrames(30, 0.1);
    EXPECT_EQ(Misc(CurrencyType::Hearts), hearts + 12);
    // The first two are collected and the third needs 300 pumpkins, so nothing is left to claim.
    EXPECT_FALSE(H::IsAnyReadyToCollect());
    auto record = Record<H>();
    ASSERT_TRUE(record);
    // The record holds an entry for every configured milestone, the uncollected one included, so a
    // position in the list identifies the milestone.
    ASSERT_EQ(record->Milestones.size(), 3u);
    EXPECT_TRUE(record->Milestones[0].Collected);
    EXPECT_TRUE(record->Milestones[1].Collected);
    EXPECT_FALSE(record->Milestones[2].Collected);
}

TEST_F(SeasonalEventTest, TheTotalRoundsHalvesToEven) {
    StartEvents();
    using H = HalloweenEventController;
    struct Case {
        double total;
        double rounded;
        bool firstUnlocked;
    };
    // AddPumpkins takes an increase, so each step adds the difference to the last total: 2.5, 1,
    // 96, 1. The fraction has to survive between calls: 2.5 shows as 2, and adding 1 gives 3.5,
    // which shows as 4; a stored 2 would have given 3. All these values are exact in binary, so
    // the halves are true halves.
    double added = 0;
    for (const Case& c : {Case{2.5, 2, false}, Case{3.5, 4, false}, Case{99.5, 100, true},
                          Case{100.5, 100, true}}) {
        H::AddPumpkins(c.total - added);
        added = c.total;
        EXPECT_EQ(H::Pumpkins(), c.rounded) << c.total;
        // Unlocking goes by the rounded total: 99.5 rounds to 100 and opens the milestone that
        // costs 100.
        EXPECT_EQ(H::Unlocked(0), c.firstUnlocked) << c.total;
    }
}

TEST_F(SeasonalEventTest, ChristmasPaysSoulsBeforeHearts) {
    now = At(2027y / December / 21);
    StartEvents();
    using C = ChristmasEventController;
    // 25 cookies cover both milestones, which cost 10 and 20.
    C::AddCookies(25);
    const double souls = IdleManager::AscensionCurrency();
    const int hearts = Misc(CurrencyType::Hearts);
    // The first milestone is configured with 3 souls and 9 hearts and pays only the souls. The
    // second has 5 hearts and no souls, so hearts rise by 5 in all and not by 14. The second call
    // follows without a frame between, so being collected must count at once for the order rule.
    C::CollectMileStone(0);
    C::CollectMileStone(1);
    RunFrames(30, 0.1);
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency(), souls + 3) << "souls, not its 9 hearts";
    EXPECT_EQ(Misc(CurrencyType::Hearts), hearts + 5);
}

// --- delayed additions

TEST_F(SeasonalEventTest, ADelayedAdditionCountsOnlyAfterASecondOfGameTime) {
    StartEvents();
    using H = HalloweenEventController;
    H::AddPumpkins(5, 0.5f);
    EXPECT_EQ(H::Pumpkins(), 0) << "not before the delay";
    // Six frames of 0.1 s make 0.6 s, just past the delay of 0.5 s.
    RunFrames(6, 0.1);
    EXPECT_EQ(H::Pumpkins(), 5);

    // Resetting the game time makes the next delay end at 0.6 s, under the one second required.
    // The addition is then lost for good rather than postponed.
    IdleManager::Instance()->gameTime = 0;  // a scene just started
    H::AddPumpkins(7, 0.5f);
    RunFrames(6, 0.1);
    EXPECT_EQ(H::Pumpkins(), 5) << "game time 0.6 s when the delay ended: dropped";
    // The game time is still below a second here, yet this addition counts: the rule applies to
    // delayed additions only.
    H::AddPumpkins(2, 0);
    EXPECT_EQ(H::Pumpkins(), 7) << "without a delay at once";
}

// --- bundles

TEST_F(SeasonalEventTest, TheBundleTilesTakeTapsWhileBuysAreLeft) {
    StartEvents();
    engine::Scene& scene = *engine::Scenes::Active();
    // Plain pointers into components owned by the scene; they stay valid because no tile is
    // destroyed during the test.
    struct Tile {
        LimitShopItem* limit;
        engine::ui::Button* button;
        engine::ui::Label* label;
        engine::ui::CanvasGroup* group;
    };
    std::vector<Tile> tiles;
    // Types 0, 1 and 2 are the small, big and huge bundles, with caps of 3, 2 and 1 from the
    // configuration.
    for (int type = 0; type < 3; ++type) {
        engine::SceneObject& o = scene.CreateObject("Bundle" + std::to_string(type));
        auto& button = o.AddComponent<engine::ui::Button>();
        o.AddComponent<ShopItemView>();
        auto& limit = o.AddComponent<LimitShopItem>();
        limit.type = type;
        auto& label = o.CreateChild("Limit").AddComponent<engine::ui::Label>();
        limit.limitTMP = &label;
        limit.canvasGroup = &o.AddComponent<engine::ui::CanvasGroup>();
        tiles.push_back({&limit, &button, &label, limit.canvasGroup.get()});
    }
    struct Step {
        int bought;  // the bundle bought before the frame; -1 none
        std::array<const char*, 3> labels;
        std::array<bool, 3> open;
    };
    // Labels read buys left over the cap. Buying 5 uses up the one huge bundle, two buys of type 1
    // take the big one from 2/2 through 1/2 to 0/2, and buying 0 leaves the small one at 2/3. A
    // tile closes when its own count reaches 0, without touching the others.
    for (const Step& s : {Step{-1, {"3/3", "2/2", "1/1"}, {true, true, true}},
                          Step{5, {"3/3", "2/2", "0/1"}, {true, true, false}},
                          Step{1, {"3/3", "1/2", "0/1"}, {true, true, false}},
                          Step{1, {"3/3", "0/2", "0/1"}, {true, false, false}},
                          Step{0, {"2/3", "0/2", "0/1"}, {true, false, false}}}) {
        if (s.bought >= 0) HalloweenEventController::OnBundleBought(s.bought);
        // The tiles pick up a purchase on the next frame, so one has to run before they are read.
        RunFrames(1);
        for (int t = 0; t < 3; ++t) {
            SCOPED_TRACE(t);
            EXPECT_EQ(tiles[t].label->text, s.labels[t]);
            // A sold-out tile both stops taking taps and fades to half opacity.
            EXPECT_EQ(tiles[t].button->interactable, s.open[t]);
            EXPECT_FLOAT_EQ(tiles[t].group->alpha, s.open[t] ? 1.0f : 0.5f);
        }
    }
    EXPECT_EQ(HalloweenEventController::TimesBoughtHuge(), 1) << "type 5 counts as huge";
}

// --- the save record

TEST_F(SeasonalEventTest, AStoredRecordAddsToWhatCameBeforeIt) {
    auto stored = std::make_shared<halloween::SaveData>();
    stored->Pumpkins = 40;
    stored->TimesBoughtBig = 2;
    stored->VladSkinUnlocked = true;
    stored->Milestones = {{true}, {false}, {false}};
    // Enqueue alone only schedules the save. The flush completes it before the controllers start
    // and load their record.
    DataManager::Enqueue(HalloweenEventController::StaticKey, platform::Object(stored));
    ASSERT_TRUE(DataManager::FlushSaves());
    // Works without an instance: the amount is held until the controller has loaded and is then
    // added to the stored one, 40 + 10 = 50, so neither replaces the other.
    HalloweenEventController::AddPumpkins(10);  // before any controller, e.g. battle loot

    StartEvents();
    using H = HalloweenEventController;
    EXPECT_EQ(H::Pumpkins(), 50);
    EXPECT_EQ(H::TimesBoughtBig(), 2);
    // The first milestone costs 100 and the total is 50, yet it stays collected: the stored flag
    // is kept and not worked out again from the total.
    EXPECT_TRUE(H::Collected(0));
    EXPECT_TRUE(H::ReadyToCollect(1) == false) << "50 pumpkins unlock nothing";
    auto record = Record<H>();
    ASSERT_TRUE(record);
    // The stored record had only VladSkinUnlocked set; after loading, both flags are true and are
    // written back that way.
    EXPECT_TRUE(record->DidozoSkinUnlocked) << "one skin bought unlocks both";
    EXPECT_TRUE(record->VladSkinUnlocked);
    EXPECT_EQ(record->Pumpkins, 50);
    EXPECT_EQ(record->TimesBoughtBig, 2);
}

// The stored form: the records' class names and property backing fields as the save stream
// holds them, read back whole.
TEST(SeasonalEventRecords, TheRecordsRoundTripUnderTheirStoredNames) {
    // The three counts differ from each other, so two swapped fields would show up in the
    // comparison.
    halloween::SaveData h;
    h.DidozoSkinUnlocked = true;
    h.Milestones = {{true}, {false}};
    h.Pumpkins = 1234;
    h.TimesBoughtBig = 1;
    h.TimesBoughtHuge = 2;
    h.TimesBoughtSmall = 3;
    christmas::SaveData c;
    c.Milestones = {{false}, {true}};
    c.Cookies = 77;
    c.VladSkinUnlocked = true;
    c.CheckInDate = 20271219;
    const auto hb = platform::nrbf::Write(h);
    const auto cb = platform::nrbf::Write(c);
    EXPECT_EQ(platform::nrbf::Read<halloween::SaveData>(hb), h);
    EXPECT_EQ(platform::nrbf::Read<christmas::SaveData>(cb), c);
    // The stream holds names as plain text among its binary data, so a search over the raw bytes
    // finds them. In .NET type names the "+" joins a nested class to its outer class. The round
    // trip alone would not notice a changed name, because writer and reader would change together.
    const std::string htext(hb.begin(), hb.end()), ctext(cb.begin(), cb.end());
    for (const char* name :
         {"Quillmoss.Halloween.HalloweenEventController+SaveData", "Quillmoss.Halloween.Milestone",
          "<Pumpkins>k__BackingField", "<Collected>k__BackingField"})
        EXPECT_NE(htext.find(name), std::string::npos) << name;
    for (const char* name : {"Quillmoss.Christmas.ChristmasEventController+SaveData",
                             "<Cookies>k__BackingField", "<CheckInDate>k__BackingField"})
        EXPECT_NE(ctext.find(name), std::string::npos) << name;
}

// --- check-in

TEST_F(SeasonalEventTest, TheCheckInCountsBackFromTheStartAndPaysOncePerDay) {
    // The first tease day, seven days before the start. With seven entries the index is 7 minus
    // the days left: the 13th gives entry 0 with amount 10, the 15th entry 2 with 12, the 18th
    // entry 5 with 15. Skipped days are lost, not moved along.
    now = At(2027y / December / 13, hours(10));
    StartEvents();
    using C = ChristmasEventController;
    struct Step {
        DateTime now;
        double amount;  // today's entry
        bool claim;
        bool checkedInAfter;
    };
    const double blood = IdleManager::PremiumCurrency();
    double paid = 0;
    for (const Step& s : {
             Step{At(2027y / December / 13, hours(10)), 10, true, true},
             Step{At(2027y / December / 13, hours(23)), 10, true, true},  // same day: nothing
             Step{At(2027y / December / 15, hours(9)), 12, true, true},
             Step{At(2027y / December / 14, hours(9)), 11, true, true},  // clock moved back
             Step{At(2027y / December / 18, hours(1)), 15, true, true},
         }) {
        now = s.now;
        SCOPED_TRACE(C::CurrentDate());
        ASSERT_NE(C::TodaysCheckIn(), nullptr);
        EXPECT_EQ(C::TodaysCheckIn()->Amount, s.amount);
        // Read before the claim, because it decides whether this step should pay. The claim is
        // then made either way, so ClaimCheckIn itself has to refuse a day already taken. On the
        // 14th, after the claim on the 15th, the entry shown is that of the 14th but nothing is
        // paid.
        const bool open = !C::CheckedIn();
        if (s.claim) C::ClaimCheckIn(C::CurrentDate(), *C::TodaysCheckIn());
        if (open) paid += s.amount;
        RunFrames(30, 0.1);
        EXPECT_EQ(C::CheckedIn(), s.checkedInAfter);
        EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood + paid);
    }
    // Fixes which days paid. The running sum above follows CheckedIn, so by itself it would accept
    // a wrong answer from it.
    EXPECT_DOUBLE_EQ(paid, 10 + 12 + 15);
    now = At(2027y / December / 19, hours(12));
    EXPECT_EQ(C::TodaysCheckIn()->Reward, CurrencyType::Hearts) << "the last day, the last entry";
    // The date is kept as a number in the form year, month, day. The 19th was only looked at and
    // not claimed, so the 18th remains the last recorded day.
    EXPECT_EQ(Record<C>()->CheckInDate, 20271218);
}

TEST_F(SeasonalEventTest, ADayClaimedAfterTheClockWasSetBackStillCountsAsClaimed) {
    now = At(2027y / December / 16, hours(10));
    StartEvents();
    using C = ChristmasEventController;
    C::ClaimCheckIn(C::CurrentDate(), *C::TodaysCheckIn());
    // Even without the latest moment kept, a later recorded day holds.
    C::Instance()->checkInDate = 20271217;
    // Today is 20271216 and the recorded day 20271217, so a test for equality would offer the
    // reward again; a recorded day at or after today has to count.
    EXPECT_TRUE(C::CheckedIn());
}

// --- views

constexpr engine::Color kRed{1, 0, 0, 1}, kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1};

// A milestone tile for each Halloween milestone under one parent, so their places are 0, 1, 2.
struct Tiles {
    std::vector<MilestoneView*> views;
    explicit Tiles(EventType type, int count = 3) {
        engine::SceneObject& list = engine::Scenes::Active()->CreateObject("Milestones");
        // The image and button go on before the view, which finds both on its own object: neither
        // is assigned here. The index isn't assigned either; it comes from the tile's place under
        // the list, so creation order matters.
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& o = list.CreateChild("Tile" + std::to_string(i));
            o.AddComponent<engine::ui::Image>();
            o.AddComponent<engine::ui::Button>();
            auto& v = o.AddComponent<MilestoneView>();
            v.eventType = type;
            v.lockedSprite = "Lock";
            v.unlockedSprite = "Currency_Pumpkins";
            v.collectedSprite = "Check";
            v.lockedColor = kRed;
            v.unlockedColor = kYellow;
            v.collectedColor = kGreen;
            v.connection = &o.CreateChild("Line").AddComponent<engine::ui::Image>();
            v.statusTMP = &o.CreateChild("Status").AddComponent<engine::ui::Label>();
            v.rewardTMP = &o.CreateChild("Reward").AddComponent<engine::ui::Label>();
            v.costTMP = &o.CreateChild("Cost").AddComponent<engine::ui::Label>();
            // A marker text that the view itself never writes; while it is still there, the view
            // hasn't touched the label.
            v.statusTMP->text = "editor";
            views.push_back(&v);
        }
    }
};

TEST_F(SeasonalEventTest, MilestoneTilesShowTheirStateAndCollectOnlyWhenReady) {
    Tiles tiles(EventType::Halloween);
    RunFrames(1);
    EXPECT_EQ(tiles.views[0]->statusTMP->text, "editor") << "nothing before the controller";
    EXPECT_EQ(tiles.views[2]->index, 2) << "the place among its siblings";
    StartEvents();
    HalloweenEventController::AddPumpkins(250);
    struct Row {
        const char* status;  // "" when the status label is hidden
        const char* reward;
        const char* cost;
        bool interactable;
        const char* sprite;
    };
    // Runs a frame first, so the tiles have redrawn from the controller's present state before the
    // rows are compared.
    auto expect = [&](const std::array<Row, 3>& rows) {
        RunFrames(1);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const MilestoneView& v = *tiles.views[static_cast<size_t>(i)];
            // A hidden label may still hold an old text, so the text counts only while the label's
            // object is active.
            const bool shown = v.statusTMP->object().activeSelf();
            EXPECT_EQ(shown ? v.statusTMP->text : "", rows[i].status);
            EXPECT_EQ(v.rewardTMP->text, rows[i].reward);
            EXPECT_EQ(v.costTMP->text, rows[i].cost);
            EXPECT_EQ(v.CollectBTN->interactable, rows[i].interactable);
            EXPECT_EQ(v.image->sprite(), rows[i].sprite);
        }
    };
    // At 250 pumpkins the cost disappears only from a tile that is ready or collected. The second
    // tile has its cost covered but waits for the first, so it keeps "200" and takes no taps,
    // though its sprite and line already show it unlocked.
    expect({Row{"Collect", "+5", "", true, "Currency_Pumpkins"},
            Row{"", "+7", "200", false, "Currency_Pumpkins"},  // unlocked, predecessor waits
            Row{"", "", "300", false, "Lock"}});               // a chest shows no reward
    EXPECT_EQ(tiles.views[1]->connection->color, kYellow);
    // Called directly, past the button that is not interactable, to show that the readiness rule
    // holds without the button too.
    tiles.views[1]->Collect();
    EXPECT_FALSE(HalloweenEventController::Collected(1)) << "not ready: nothing happens";
    // Collecting the first tile makes the second ready on the same total, with no pumpkins added.
    tiles.views[0]->CollectBTN->onClick.Raise();
    expect({Row{"Collected", "+5", "", false, "Check"},
            Row{"Collect", "+7", "", true, "Currency_Pumpkins"},
            Row{"", "", "300", false, "Lock"}});
    EXPECT_EQ(tiles.views[0]->connection->color, kGreen);
    EXPECT_EQ(tiles.views[2]->connection->color, kRed);
}

TEST_F(SeasonalEventTest, AChristmasTileShowsSoulsBeforeHeartsAndSpareTilesHide) {
    now = At(2027y / December / 21);
    // Three tiles for two configured milestones, so the last has nothing to show.
    Tiles tiles(EventType::Christmas, 3);
    StartEvents();
    RunFrames(1);
    EXPECT_EQ(tiles.views[0]->rewardTMP->text, "+3");
    EXPECT_EQ(tiles.views[1]->rewardTMP->text, "+5");
    EXPECT_FALSE(tiles.views[2]->object().activeSelf()) << "the configuration has two";
}

// A finished event keeps its toggle and badge while a milestone waits; the frame after its
// collection the toggle hides.
TEST_F(SeasonalEventTest, AnOverEventKeepsItsToggleUntilTheWaitingMilestoneIsCollected) {
    engine::Scene& scene = *engine::Scenes::Active();
    engine::SceneObject& popup = scene.CreateObject("Popup");
    popup.AddComponent<HalloweenEventPopup>();
    // The popup is inactive before the toggle is added, so the toggle's lookup has to reach
    // inactive objects as well.
    popup.SetActive(false);
    engine::SceneObject& entry = scene.CreateObject("Toggle");
    entry.AddComponent<engine::ui::Button>();
    engine::SceneObject& badge = entry.CreateChild("Badge");
    auto& toggle = entry.AddComponent<HalloweenEventToggle>();
    toggle.notification = &badge;
    EXPECT_EQ(toggle.popup.get(), &popup) << "found among the inactive objects";
    StartEvents();
    // 120 pumpkins cover only the first milestone, so collecting that one later leaves nothing
    // waiting.
    HalloweenEventController::AddPumpkins(120);
    RunFrames(2);
    EXPECT_TRUE(badge.activeSelf());
    toggle.BTN->onClick.Raise();
    EXPECT_TRUE(popup.activeSelf());
    toggle.BTN->onClick.Raise();
    EXPECT_FALSE(popup.activeSelf());

    // One day past the end. The collection below still has to work after the event is over.
    now = At(2027y / November / 8);
    RunFrames(2);
    EXPECT_TRUE(entry.activeSelf()) << "over, but a milestone waits";
    EXPECT_TRUE(badge.activeSelf());
    HalloweenEventController::CollectMileStone(0);
    RunFrames(1);
    EXPECT_FALSE(entry.activeSelf());
}

// Before the tease window the Christmas toggle hides for the run; inside it a press asks for the
// day's check-in and never opens the popup.
TEST_F(SeasonalEventTest, TheChristmasToggleChecksInDuringTheTeaseAndHidesBeforeIt) {
    struct Case {
        DateTime now;
        bool visible;
        bool opensPopup;
    };
    for (const Case& c : {Case{At(2027y / December / 12), false, false},
                          Case{At(2027y / December / 14), true, false},
                          Case{At(2027y / December / 22), true, true}}) {
        // Each round needs a new toggle, because one that hid on the 12th stays hidden for the
        // run.
        now = c.now;
        engine::Scene& scene = *engine::Scenes::Active();
        engine::SceneObject& popup = scene.CreateObject("Popup");
        popup.AddComponent<ChristmasEventPopup>();
        popup.SetActive(false);
        engine::SceneObject& entry = scene.CreateObject("Toggle");
        entry.AddComponent<engine::ui::Button>();
        auto& toggle = entry.AddComponent<ChristmasEventToggle>();
        toggle.popup = &popup;
        // The controllers outlive the rounds and are started only in the first; later rounds just
        // move the clock under them.
        if (!ChristmasEventController::IsReady()) StartEvents();
        RunFrames(2);
        EXPECT_EQ(entry.activeSelf(), c.visible);
        if (c.visible) toggle.BTN->onClick.Raise();  // a hidden toggle takes no taps
        EXPECT_EQ(popup.activeSelf(), c.opensPopup);
        engine::Engine::DestroyNow(entry);
        engine::Engine::DestroyNow(popup);
    }
}

TEST_F(SeasonalEventTest, TheLabelsShowTheDeadlineAndTheRoundedTotal) {
    engine::Scene& scene = *engine::Scenes::Active();
    auto& deadline = scene.CreateObject("Deadline").AddComponent<engine::ui::Label>();
    // Marker text: without a controller the deadline component leaves the label alone.
    deadline.text = "editor";
    deadline.object().AddComponent<HalloweenDeadline>();
    auto& total = scene.CreateObject("Total").AddComponent<engine::ui::Label>();
    total.object().AddComponent<HalloweenTotalPumpkins>();
    RunFrames(1);
    EXPECT_EQ(deadline.text, "editor");
    now = At(2027y / November / 5, hours(12));
    StartEvents();
    // 12.5 rounds to the even 12, so the label follows the same rounding as the total. From 5
    // November 12:00 to the end is 1 day 12 hours.
    HalloweenEventController::AddPumpkins(12.5);
    RunFrames(1);
    EXPECT_EQ(deadline.text, "01d 12h 00m");
    EXPECT_EQ(total.text, "12");
}

}  // namespace
}  // namespace dusk::test
