// The battle boosts' offer cycle: offers on their timers, skipped while the boost runs, the
// boost's own time, pausing with the battle, and a boost of no time that still ends.
#include "economy/PeriodicBooster.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/PeriodicBoosterConfig.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "platform/remote/RemoteConfig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FixedRemoteConfig.h"

namespace dusk::test {
namespace {

// A booster with a boost time, counting how often its offer came and went.
class TimedBooster
    : public PeriodicBoostWithDuration<TimedBooster, PeriodicBoostWithDurationConfig> {
  public:
    // Clock readings from engine::Time at each arrival and departure of the offer. They are
    // absolute, so tests subtract their own starting time.
    std::vector<double> shownAt, hiddenAt;
    // Names the member of the remote Booster Values that holds this booster's timers. Start writes
    // its config under the same name, and the two must match.
    std::string JSON_KEY() const override { return "timed"; }
    PeriodicBoostType Type() const override { return PeriodicBoostType::DropRate; }

  protected:
    void AnimateIn() override {
        // The base class's step still runs, so the override adds a record and leaves the cycle as
        // it is.
        PeriodicBoostWithDuration::AnimateIn();
        shownAt.push_back(engine::Time::time());
    }
    void AnimateOut() override {
        PeriodicBoostWithDuration::AnimateOut();
        hiddenAt.push_back(engine::Time::time());
    }
};

// Start puts the config in place first, then the listeners, then the booster, so the booster finds
// its timers when it initializes and no boost event goes unrecorded. It is meant to be called once
// per test, since a second call would overwrite the handlers that TearDown removes.
class PeriodicBoosterTest : public EngineTest {
  protected:
    TimedBooster& Start(const std::string& timed) {
        // The argument is spliced in as raw JSON, so it must be one complete object.
        FixedRemoteConfig::Use(R"({"Booster Values": {"timed": )" + timed + "}}");
        LoadEmptyScene();
        start = EventManager::BOOST_START.AddLambda(
            [this](const EventSender&, PeriodicBoostType t) { events.emplace_back("start", t); });
        end = EventManager::BOOST_END.AddLambda(
            [this](const EventSender&, PeriodicBoostType t) { events.emplace_back("end", t); });
        auto& b = engine::Scenes::Active()->CreateObject("Booster").AddComponent<TimedBooster>();
        // These two frames may already use up to 0.2 s of the first cooldown, which the tolerances
        // in the timing test have to cover.
        RunFrames(2, 0.1);
        EXPECT_TRUE(b.initialized);
        return b;
    }
    // Steps in tenths of a second, so 12.2 becomes 122 frames; finer fractions are rounded to the
    // nearest frame.
    static void Seconds(double s) { RunFrames(static_cast<int>(s * 10 + 0.5), 0.1); }
    std::vector<std::pair<std::string, PeriodicBoostType>> events;
    std::optional<EventManager::EventOf<PeriodicBoostType>::Handler> start, end;
    void TearDown() override {
        // The events are static and the lambdas hold this, so a handler left behind would be
        // called on a destroyed fixture. The optionals are empty if a test ends before Start has
        // added them.
        if (start) EventManager::BOOST_START.Remove(*start);
        if (end) EventManager::BOOST_END.Remove(*end);
        engine::Time::SetScale(1);
        EngineTest::TearDown();
    }
};

// Offers come at 30 s, leave 10 s later, and an activated boost lasts 20 s unless told otherwise.
constexpr const char* kTimed =
    R"({"Cooldown_Start": 30, "Cooldown": 60, "LifeTime": 10, "Duration": 20})";

TEST_F(PeriodicBoosterTest, OffersAtThirtyLeavesAtFortyComesBackAtHundred) {
    TimedBooster& b = Start(kTimed);
    const double t0 = engine::Time::time();
    Seconds(105);
    ASSERT_GE(b.shownAt.size(), 2u);
    ASSERT_GE(b.hiddenAt.size(), 1u);
    EXPECT_NEAR(b.shownAt[0] - t0, 30, 0.25);
    EXPECT_NEAR(b.hiddenAt[0] - t0, 40, 0.25);
    // The second cooldown counts from the departure and not from the arrival: 30 + 10 + 60 = 100.
    // The tolerance is wider because three timers in a row can each end a frame late.
    EXPECT_NEAR(b.shownAt[1] - t0, 100, 0.35);
}

TEST_F(PeriodicBoosterTest, ActivateTakesTheConfiguredOrTheGivenTimeAndRestarts) {
    TimedBooster& b = Start(kTimed);
    // Zero asks for the configured Duration, here 20; a positive argument is used as it is.
    b.Activate(0);
    EXPECT_DOUBLE_EQ(b.boostTime, 20);
    b.Activate(12);
    EXPECT_DOUBLE_EQ(b.boostTime, 12) << "replaced, not extended";
    Seconds(12.2);
    EXPECT_FALSE(b.IsActive());
    using E = std::pair<std::string, PeriodicBoostType>;
    const PeriodicBoostType t = PeriodicBoostType::DropRate;
    // Restarting a running boost raises a second start with no end in between; the one end comes
    // when the 12 s run out.
    EXPECT_EQ(events, (std::vector<E>{{"start", t}, {"start", t}, {"end", t}}));
}

TEST_F(PeriodicBoosterTest, AnOfferDueDuringItsBoostIsSkipped) {
    TimedBooster& b =
        Start(R"({"Cooldown_Start": 5, "Cooldown": 60, "LifeTime": 10, "Duration": 300})");
    b.Activate(0);
    // Ten seconds go past the offer due at 5 s while the boost of 300 s still runs. About 5 s of
    // the new 60 s cooldown are then used, which leaves some 55.
    Seconds(10);
    EXPECT_TRUE(b.shownAt.empty()) << "a running boost is never offered";
    EXPECT_GT(b.cooldownTime, 50) << "it waits another Cooldown";
}

TEST_F(PeriodicBoosterTest, APausedBattleStopsTheOfferAndTheBoost) {
    TimedBooster& b = Start(kTimed);
    b.Activate(0);
    Seconds(1);
    const double offer = b.cooldownTime, boost = b.boostTime;
    // The timer must still be running, or an unchanged value after the pause would prove nothing.
    ASSERT_GT(offer, 0);
    engine::Time::SetScale(0);
    Seconds(30);
    EXPECT_DOUBLE_EQ(b.boostTime, boost);
    EXPECT_DOUBLE_EQ(b.cooldownTime, offer);
}

// The boosts view pauses a booster whose offer waits for room on screen: its timers hold
// until the view lets it go, so the offer neither comes nor leaves meanwhile.
TEST_F(PeriodicBoosterTest, AQueuedOfferWaitsWithItsTimersHeld) {
    TimedBooster& b = Start(kTimed);
    Seconds(20);
    const double left = b.cooldownTime;
    b.SetPaused(true);
    // About 10 s of the cooldown are left, so 60 s would bring the offer and take it away again if
    // the timers ran.
    Seconds(60);
    EXPECT_TRUE(b.shownAt.empty()) << "no offer while queued";
    EXPECT_DOUBLE_EQ(b.cooldownTime, left);
    b.SetPaused(false);
    Seconds(left + 0.5);
    EXPECT_EQ(b.shownAt.size(), 1u) << "offered once let go";
}

TEST_F(PeriodicBoosterTest, ABoostOfNoTimeEndsRightAfterItStarts) {
    // The config has no Duration, so Activate(0) finds no time in either place. No frame runs
    // before the checks: both events must come from within Activate.
    TimedBooster& b = Start(R"({"Cooldown_Start": 5, "Cooldown": 60, "LifeTime": 10})");
    b.Activate(0);
    EXPECT_FALSE(b.IsActive());
    const PeriodicBoostType t = PeriodicBoostType::DropRate;
    using E = std::pair<std::string, PeriodicBoostType>;
    EXPECT_EQ(events, (std::vector<E>{{"start", t}, {"end", t}}));
}

TEST_F(PeriodicBoosterTest, ASecondControllerOfTheClassGoesAndLeavingEndsTheBoost) {
    TimedBooster& b = Start(kTimed);
    engine::Scenes::Active()->CreateObject("Second").AddComponent<TimedBooster>();
    // Gives the second controller time to remove itself; the first must keep the instance.
    RunFrames(2, 0.1);
    EXPECT_EQ(TimedBooster::Instance(), &b);
    b.Activate(0);
    // Drops the start event, so what remains was raised by the destruction alone.
    events.clear();
    engine::Engine::Destroy(b.object());
    RunFrames(1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "end");
}

// Every booster's member is in both authored environments, with timers that run.
TEST(BoosterValues, EveryBoosterIsTunedInEveryEnvironment) {
    for (const char* env :
         {"2c6e9d14-83a7-4b5f-b0d2-7e4a1f9c3856", "b8d41e27-0c9a-4f53-a6e2-91c7d3f05a68"}) {
        // Read from the source tree. If a file cannot be opened, parse throws and the test fails.
        std::ifstream file(std::string(DUSK_SOURCE_DIR) + "/assets/remote/" + env + ".json");
        const nlohmann::json all = nlohmann::json::parse(file);
        ASSERT_TRUE(all.contains(kBoosterValuesKey)) << env;
        for (const char* key : {"didozoAid", "minionSpeed", "freshRecruits",
                                "combatDropAutoCollect", "combatDropDropRate", "manaRegen"}) {
            // Checked with an assertion because indexing a const json object with an absent key is
            // undefined.
            ASSERT_TRUE(all[kBoosterValuesKey].contains(key)) << env << " " << key;
            // A fresh config for each key, so a timer absent from one booster cannot pass with the
            // value of the one before.
            PeriodicBoostWithDurationConfig c;
            platform::json::Read(all[kBoosterValuesKey][key].dump(), c);
            EXPECT_GT(c.Cooldown_Start, 0) << key;
            EXPECT_GT(c.Cooldown, 0) << key;
            EXPECT_GT(c.LifeTime, 0) << key;
        }
    }
}

}  // namespace
}  // namespace dusk::test
