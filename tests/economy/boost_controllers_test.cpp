// The six battle boosts: their readers while a boost runs, the Didozo aid through the
// spawner, the minion-speed offer kept to the endless battle, the wheel switched off without
// summon cards, and auto battle taking an offer for a player without ads.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/flow/AutoBattleControllerBase.h"
#include "battle/flow/BoosterDidozoAidController.h"
#include "battle/flow/FreshRecruitsController.h"
#include "battle/second_generation/MinionSpawnerBase.h"
#include "core/settings/SettingsManager.h"
#include "economy/BoosterAutoCollectController.h"
#include "economy/BoosterDropRateController.h"
#include "economy/BoosterManaRegenController.h"
#include "economy/BoosterMinionSpeedController.h"
#include "economy/views/PeriodicBoostsView.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "platform/remote/RemoteConfig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FixedRemoteConfig.h"

namespace dusk::test {
namespace {

// Each amount differs from the others, so a reader that took another boost's block would show. The
// times are chosen for the tests below: no Duration exceeds 60, and the two short Cooldown_Start
// values, 5 and 4, bring the drop-rate and fresh-recruits offers within the first seconds of a
// test.
constexpr const char* kValues = R"({"Booster Values": {
  "didozoAid": {"Cooldown_Start": 30, "Cooldown": 90, "LifeTime": 10, "Amount": 3},
  "minionSpeed": {"Cooldown_Start": 45, "Cooldown": 120, "LifeTime": 10, "Duration": 30,
                  "Amount": 0.5},
  "manaRegen": {"Cooldown_Start": 60, "Cooldown": 150, "LifeTime": 10, "Duration": 60,
                "Amount": 0.25},
  "combatDropDropRate": {"Cooldown_Start": 5, "Cooldown": 150, "LifeTime": 10, "Duration": 60,
                         "Amount": 0.3},
  "combatDropAutoCollect": {"Cooldown_Start": 60, "Cooldown": 150, "LifeTime": 10,
                            "Duration": 60, "Delay": 1},
  "freshRecruits": {"Cooldown_Start": 4, "Cooldown": 120, "LifeTime": 12, "Percentage": 0.2}
}})";

// A booster on `on`, its start routine done.
template <class C>
C& Add(engine::SceneObject& on);

// Records the horde calls it gets. The SpawnMinion overrides only report success, since no test
// here looks at single minions. It also serves further down as a component that is not an auto
// battle.
class FakeSpawner : public combat_v2::MinionSpawnerBase {
  public:
    int hordes = 0, last = 0;
    bool SpawnMinion(const Minion&, engine::Vec2) override { return true; }
    bool SpawnMinion(const Minion&) override { return true; }
    bool DidozoHoarde(int amount) override {
        ++hordes;
        last = amount;
        return true;
    }
};

// IsActive is a plain flag, so a test can switch auto battle on or off without a battle behind it.
class FakeAutoBattle : public battle::AutoBattleControllerBase {
  public:
    bool active = false;
    bool IsActive() const override { return active; }
    void SetActive(bool value) override { active = value; }
};

class BoostControllersTest : public EngineTest {
  protected:
    // The values are set before a test adds its first controller, and the scene is loaded last
    // because Object creates into the active one.
    void SetUp() override {
        EngineTest::SetUp();
        FixedRemoteConfig::Use(kValues);
        LoadEmptyScene();
    }
    // The remove-ads setting is static and would outlast the test that switched it on, so it is
    // cleared whatever the test did.
    void TearDown() override {
        SettingsManager::SetRemoveAds(false);
        EngineTest::TearDown();
    }
    static engine::SceneObject& Object(const char* name) {
        return engine::Scenes::Active()->CreateObject(name);
    }

  public:
    // Public because Add, a free function template, calls it from outside the class.
    static void Frames(int n) { RunFrames(n, 0.1); }

  protected:
    // Time passes in frames of 0.1 s. The cast cuts off the fraction, so 0.5 is added to reach the
    // nearest whole frame: 10.5 s gives 105.5 and runs 105 frames, and a product falling just
    // short of a whole number loses none.
    static void Seconds(double s) { RunFrames(static_cast<int>(s * 10 + 0.5), 0.1); }
};

// Runs two frames so that the start routine can finish, and checks that it did. Those frames are
// 0.2 s of scene time for everything already there, so a controller added earlier is that much
// further into its cooldown.
template <class C>
C& Add(engine::SceneObject& on) {
    C& c = on.AddComponent<C>();
    BoostControllersTest::Frames(2);
    EXPECT_TRUE(c.initialized);
    return c;
}

// Each duration boost's reader: nothing before, its amount while it runs, nothing after.
struct ReaderCase {
    const char* name;
    // Functions rather than values: googletest builds the cases before any test runs, when there
    // is neither a scene nor a controller to ask.
    std::function<void(engine::SceneObject&)> add;
    std::function<void()> activate;
    std::function<double()> read;
    double whileRunning;
};
// googletest finds this by argument lookup and prints the case's name in failures instead of the
// bytes of the struct.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

class BoostReaders : public BoostControllersTest,
                     public ::testing::WithParamInterface<ReaderCase> {};

TEST_P(BoostReaders, ReadNothingBeforeAndAfterAndTheAmountWhileRunning) {
    const ReaderCase& c = GetParam();
    // The readers are static and must answer 0 with no instance to ask.
    EXPECT_EQ(c.read(), 0) << "no controller";
    c.add(Object("Booster"));
    EXPECT_EQ(c.read(), 0) << "before the first activation";
    c.activate();
    // No frame runs between the activation and this read, so the amount has to count at once.
    EXPECT_DOUBLE_EQ(c.read(), c.whileRunning);
    // Longer than the longest Duration of 60 s, so each of the boosts has run out by then.
    Seconds(70);
    EXPECT_EQ(c.read(), 0) << "after the boost ended";
}

// ReadyToCollect answers yes or no, so its case maps it to 1 or 0 to fit the same numeric check as
// the two modifiers.
INSTANTIATE_TEST_SUITE_P(
    Boosts, BoostReaders,
    ::testing::Values(
        ReaderCase{"MinionSpeed",
                   [](engine::SceneObject& o) { Add<BoosterMinionSpeedController>(o); },
                   [] { BoosterMinionSpeedController::Instance()->Activate(0); },
                   [] { return BoosterMinionSpeedController::SpeedModifier(); }, 0.5},
        ReaderCase{"ManaRegen", [](engine::SceneObject& o) { Add<BoosterManaRegenController>(o); },
                   [] { BoosterManaRegenController::Instance()->Activate(0); },
                   [] { return BoosterManaRegenController::ManaRegenModifier(); }, 0.25},
        ReaderCase{"AutoCollect",
                   [](engine::SceneObject& o) { Add<BoosterAutoCollectController>(o); },
                   [] { BoosterAutoCollectController::Instance()->Activate(0); },
                   [] { return BoosterAutoCollectController::ReadyToCollect() ? 1.0 : 0.0; }, 1.0}),
    [](const auto& p) { return std::string(p.param.name); });

// Nothing is activated here. The members give the configured amount at any time, unlike the static
// readers above, which give 0 until the boost runs.
TEST_F(BoostControllersTest, TheConfiguredAmountsAreOfferedActiveOrNot) {
    engine::SceneObject& o = Object("Boosters");
    EXPECT_DOUBLE_EQ(Add<BoosterMinionSpeedController>(o).Modifier(), 0.5);
    EXPECT_DOUBLE_EQ(Add<BoosterManaRegenController>(o).Modifier(), 0.25);
    EXPECT_DOUBLE_EQ(Add<BoosterDropRateController>(o).Modifier(), 0.3);
    EXPECT_DOUBLE_EQ(Add<BoosterAutoCollectController>(o).Delay(), 1);
    EXPECT_FLOAT_EQ(Add<FreshRecruitsController>(o).Percentage(), 0.2f);
}

TEST_F(BoostControllersTest, TheDidozoAidSpawnsItsAmountThroughTheSpawnerAndNeedsNone) {
    FakeSpawner& spawner = Object("Spawner").AddComponent<FakeSpawner>();
    auto& aid = Add<BoosterDidozoAidController>(Object("Aid"));
    aid.Activate(0);
    EXPECT_EQ(spawner.hordes, 1);
    EXPECT_EQ(spawner.last, 3);
    // A frame runs after the destroy, so the second activation looks for a spawner once that one
    // is gone. Getting past that call is part of the test: the aid must not reach for the
    // destroyed object.
    engine::Engine::Destroy(spawner.object());
    RunFrames(1);
    aid.Activate(0);  // no spawner: only the event
    EXPECT_EQ(aid.cooldownTime, 0);
}

TEST_F(BoostControllersTest, TheMinionSpeedOfferWaitsForTheEndlessBattleButItsBoostRuns) {
    auto& speed = Add<BoosterMinionSpeedController>(Object("Speed"));
    // Past the Cooldown_Start of 45 s, so an offer would be due if only time decided.
    Seconds(50);
    EXPECT_FALSE(speed.showing) << "build index 0 is not the endless battle";
    speed.Activate(10);
    // 10.5 s is well short of the configured Duration of 30, so the boost can only have ended by
    // the 10 given to Activate.
    Seconds(10.5);
    EXPECT_FALSE(speed.IsActive());
}

// Auto battle takes a showing offer 2 s after it came, only for a player without ads.
struct AutoCase {
    const char* name;
    // The first three are the conditions and taken is the expected outcome. Without autoController
    // no auto battle is created and autoOn has no effect.
    bool autoController, autoOn, removeAds, taken;
};
void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.name; }

class AutoCollect : public BoostControllersTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoCollect, TakesTheOfferAfterTwoSecondsOnlyWithAutoBattleAndRemoveAds) {
    const AutoCase& c = GetParam();
    if (c.autoController) Object("Auto").AddComponent<FakeAutoBattle>().active = c.autoOn;
    SettingsManager::SetRemoveAds(c.removeAds);
    engine::SceneObject& o = Object("Boosts");
    PeriodicBoostsView& view = o.AddComponent<PeriodicBoostsView>();
    engine::SceneObject& wheel = Object("Wheel");
    // Starts inactive, so that being active at the end shows that the fresh-recruits offer opened
    // it.
    wheel.SetActive(false);
    view.FreshRecruitsView = &wheel;
    auto& rate = Add<BoosterDropRateController>(o);
    auto& fresh = Add<FreshRecruitsController>(o);
    // The two Add calls ran 0.4 s, so this ends about 5.9 s after the drop-rate controller was
    // added. Its offer came at about 5 s and is not yet 2 s old one second later, at 6.9 s, but is
    // at 7.9 s. The LifeTime of 10 keeps an untaken offer showing through all of it.
    Seconds(5.5);
    ASSERT_TRUE(rate.showing);
    Seconds(1);
    EXPECT_FALSE(rate.IsActive()) << "not before 2 s";
    Seconds(1);
    EXPECT_EQ(rate.IsActive(), c.taken);
    EXPECT_EQ(rate.showing, !c.taken);
    if (c.taken) {
        // The start value was 5, so more than 140 can only come from the Cooldown of 150, begun
        // less than a second ago.
        EXPECT_GT(rate.cooldownTime, 140) << "then waits its Cooldown";
    }
    EXPECT_EQ(wheel.activeSelf(), c.taken) << "fresh recruits open the wheel instead";
    EXPECT_EQ(fresh.showing, true);
}

// The first case meets every condition and each of the others lacks one, so no single condition
// can be dropped unnoticed.
INSTANTIATE_TEST_SUITE_P(Cases, AutoCollect,
                         ::testing::Values(AutoCase{"Taken", true, true, true, true},
                                           AutoCase{"AutoBattleOff", true, false, true, false},
                                           AutoCase{"AdsNotRemoved", true, true, false, false},
                                           AutoCase{"NoAutoBattle", false, false, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// The auto battle asked is the one set when an offer is due, though an earlier offer asked
// another or the same one: offers every 4 s, due 2 s after each.
struct ControllerChange {
    const char* name;
    // Called between two offers with the drop-rate controller and the auto battle its first offer
    // asked.
    std::function<void(BoosterDropRateController&, FakeAutoBattle&)> change;
    bool taken;
};
void PrintTo(const ControllerChange& c, std::ostream* os) { *os << c.name; }

class AutoCollectController : public BoostControllersTest,
                              public ::testing::WithParamInterface<ControllerChange> {};

TEST_P(AutoCollectController, FollowsTheControllerSetBetweenOffers) {
    // Replaces the fixture's values before the controller is added. An offer comes at about 1 s,
    // is due at 3 s and ends at 4 s; the next comes at 5 s, is due at 7 s and ends at 8 s.
    FixedRemoteConfig::Use(R"({"Booster Values": {"combatDropDropRate":
        {"Cooldown_Start": 1, "Cooldown": 1, "LifeTime": 3, "Duration": 60, "Amount": 0.3}}})");
    SettingsManager::SetRemoveAds(true);
    auto& first = Object("Auto").AddComponent<FakeAutoBattle>();
    auto& rate = Add<BoosterDropRateController>(Object("Boosts"));
    Seconds(4.5);
    // Had the first offer been taken, the boost would still be running at the end and the last
    // check would prove nothing.
    ASSERT_FALSE(rate.IsActive()) << "the first offer met auto battle off";
    ASSERT_FALSE(rate.showing);
    GetParam().change(rate, first);
    // Ends at about 7.7 s, after the second offer is due and before it would end.
    Seconds(3);
    EXPECT_EQ(rate.IsActive(), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoCollectController,
    ::testing::Values(
        ControllerChange{"SameSwitchedOn", [](auto&, FakeAutoBattle& a) { a.active = true; }, true},
        ControllerChange{
            "AnotherOn",
            [](BoosterDropRateController& r, FakeAutoBattle&) {
                // Created through the scene directly, because the fixture's Object is protected
                // and this lambda is no member.
                auto& b =
                    engine::Scenes::Active()->CreateObject("Auto2").AddComponent<FakeAutoBattle>();
                b.active = true;
                // The first auto battle stays off, so a taken offer proves that the new one was
                // asked.
                r._autoController = &b;
            },
            true},
        ControllerChange{
            "NotAnAutoBattle",
            [](BoosterDropRateController& r, FakeAutoBattle& a) {
                // Switched on so that asking the earlier auto battle again would take the offer
                // and fail the case.
                a.active = true;
                r._autoController =
                    &engine::Scenes::Active()->CreateObject("Plain").AddComponent<FakeSpawner>();
            },
            false},
        ControllerChange{"Destroyed",
                         [](auto&, FakeAutoBattle& a) {
                             // Set before the destroy, so a flag still read from the destroyed
                             // auto battle would say on and the offer would be taken.
                             a.active = true;
                             engine::Engine::Destroy(a.object());
                         },
                         false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
