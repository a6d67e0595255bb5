// The headless stage simulation: repeatable, with known endings for the shipped scenarios.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/flow/AutoBattleController.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/flow/StageScenario.h"
#include "battle/second_generation/RespawnController.h"
#include "battle/second_generation/RespawnViewV2.h"
#include "battle/units/BattleNecromancerController.h"
#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/kingdoms/StageTaskPool.h"
#include "core/startup/SceneIndices.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/console/DebugConsole.h"
#include "engine/physics/Rigidbody.h"
#include "platform/Preferences.h"
#include "platform/app/AppInfo.h"
#include "scenes/Game.h"
#include "scenes/StageSimulation.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

class StageSimulationTest : public DataFolderTest {
  protected:
    static constexpr double kDt = 1.0 / 60.0;
    // A fresh process state for every run, as the tool starts.
    static StageSimulationResult Run(const battle::StageScenario& scenario, uint64_t seed,
                                     double limit) {
        engine::Engine::Get().Reset();
        RegisterGame();
        return StageSimulation::Run(scenario, seed, kDt, limit);
    }
    static battle::StageScenario Shipped(const std::string& name) {
        return battle::StageScenario::Load(battle::StageScenario::Resolve(name));
    }
};

TEST_F(StageSimulationTest, TheSameScenarioAndSeedPlayTheSameBattle) {
    const battle::StageScenario scenario = Shipped("ForestEdge");
    const StageSimulationResult first = Run(scenario, 4, 60);
    const StageSimulationResult second = Run(scenario, 4, 60);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.outcome, second.outcome);
    EXPECT_EQ(first.frames, second.frames);
}

struct Golden {
    const char* scenario;
    uint64_t seed;
    const char* outcome;
    int wave;
};
void PrintTo(const Golden& g, std::ostream* os) { *os << g.scenario << " seed " << g.seed; }

class StageSimulationGoldenTest : public StageSimulationTest,
                                  public ::testing::WithParamInterface<Golden> {};

TEST_P(StageSimulationGoldenTest, EndsAsRecorded) {
    const StageSimulationResult r = Run(Shipped(GetParam().scenario), GetParam().seed, 120);
    EXPECT_EQ(r.outcome, GetParam().outcome);
    EXPECT_EQ(r.wave, GetParam().wave);
}

// Since every template fights with the framework's auto attack, a unit strikes once per attack
// clip (0.5-1.2 s) where the plain attack struck once a second, and gains energy by it: the
// battles run differently from the first exchange on. Two endings moved:
// - ForestEdge seed 2 (was defeat in wave 3): an infantry comes to stand on the enemy floor
//   3.5 units beside the necromancer, out of its reach and of the minions held at the top of
//   the field, and nothing more happens (the same hash at 120 s and 600 s): the battle stalls,
//   the known fault of the field's layout that enemies home in only within 3 units.
// - LongMarch seed 1 (was defeat in wave 4): the faster enemies beat the necromancer in wave 3
//   (44 s).
// Since the simulation keeps the battle's main camera, as the game on screen does, the units'
// depth follows it and their reach counts that depth: ForestEdge seed 2 (was defeat in wave 3)
// is won in wave 3 at 57 s, as the same battle drawn on screen was won before.
INSTANTIATE_TEST_SUITE_P(
    Shipped, StageSimulationGoldenTest,
    ::testing::Values(
        Golden{"OneInfantry", 1, "victory", 1},
        Golden{"OneInfantry", 7, "victory", 1},  // Victory since the lane narrowed to the
                                                 // necromancer's width and every unit fights with
        // the framework's auto attack: the minions hold the line and the last wave falls.
        Golden{"ForestEdge", 1, "victory", 3},
        // Victory (was defeat) and wave 5 (was 4) since the Zombies bleed, the Skeletons fight
        // harder side by side and the Ghouls' frenzy speeds their attacks up (the Mages'
        // fireballs do not make up for it).
        Golden{"ForestEdge", 2, "victory", 3}, Golden{"VillageRoad", 1, "defeat", 5},
        // Wave 5 since the lane narrowed: the minions hold the line in front of
        // the necromancer and no enemy walks past them, so one wave more falls.
        Golden{"LongMarch", 1, "defeat", 5}),
    [](const auto& p) {
        return std::string(p.param.scenario) + "Seed" + std::to_string(p.param.seed);
    });

// Nothing drawn, the same battle: the units' depth follows the main camera whether or not the
// canvases are on, so a scenario and a campaign stage end alike with and without a screen.
TEST_F(StageSimulationTest, TheScreenDoesNotChangeTheBattle) {
    const battle::StageScenario scenario = Shipped("ForestEdge");
    const auto play = [&](bool withScreen, bool stage) {
        engine::Engine::Get().Reset();
        RegisterGame();
        return stage ? StageSimulation::RunStage(0, scenario, 1, kDt, 60, withScreen)
                     : StageSimulation::Run(scenario, 2, kDt, 60, withScreen);
    };
    for (bool stage : {false, true}) {
        const StageSimulationResult drawn = play(true, stage);
        const StageSimulationResult headless = play(false, stage);
        EXPECT_EQ(drawn.hash, headless.hash) << (stage ? "stage" : "scenario");
        EXPECT_EQ(drawn.frames, headless.frames) << (stage ? "stage" : "scenario");
    }
}

// A campaign stage of the first kingdom, built by the campaign's own factory, played as the
// tool plays it: the same seed gives the same battle, and a stage the kingdom lacks is refused.
TEST_F(StageSimulationTest, ACampaignStagePlaysTheSameTwice) {
    const auto stage = [](uint64_t seed) {
        engine::Engine::Get().Reset();
        RegisterGame();
        return StageSimulation::RunStage(4, Shipped("ForestEdge"), seed, kDt, 60);
    };
    const StageSimulationResult first = stage(3);
    const StageSimulationResult second = stage(3);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.outcome, second.outcome);
    EXPECT_GE(first.wave, 1);
    EXPECT_GT(first.frames, 60u) << "the stage's enemies were fought, not skipped";
}

// The kingdom a simulated battle's views ask for is built within the run, on the calling thread,
// for a scenario as for a campaign stage; the stage pool set before the run is set after it.
TEST_F(StageSimulationTest, TheKingdomIsBuiltInTheRunAndThePoolKept) {
    struct CountingPool : StageTaskPool {
        int runs = 0;
        void Run(std::vector<Job>, Done) override { ++runs; }
    };
    for (const bool stage : {false, true}) {
        SCOPED_TRACE(stage ? "campaign stage" : "scenario");
        engine::Engine::Get().Reset();
        RegisterGame();
        CountingPool counting;
        StageTaskPool::Set(&counting);
        const StageSimulationResult r =
            stage ? StageSimulation::RunStage(2, Shipped("ForestEdge"), 1, kDt, 1)
                  : StageSimulation::Run(Shipped("OneInfantry"), 1, kDt, 1);
        EXPECT_GT(r.frames, 0u);
        EXPECT_EQ(&StageTaskPool::Current(), &counting);
        EXPECT_EQ(counting.runs, 0) << "the run's kingdom went to the pool";
        EXPECT_FALSE(CampaignManager::Kingdom().stages.empty());
        StageTaskPool::Set(nullptr);
    }
}

TEST_F(StageSimulationTest, AStageTheKingdomLacksIsRefused) {
    engine::Engine::Get().Reset();
    RegisterGame();
    EXPECT_THROW(StageSimulation::RunStage(45, Shipped("ForestEdge"), 1, kDt, 10),
                 std::out_of_range);
    EXPECT_THROW(StageSimulation::RunStage(-1, Shipped("ForestEdge"), 1, kDt, 10),
                 std::out_of_range);
}

// The console's campaign road answers bad input with its usage or the reason.
TEST_F(StageSimulationTest, TheConsoleRefusesABadStage) {
    engine::Engine::Get().Reset();
    platform::AppInfo::SetDevelopmentBuild(true);  // the console is a development tool
    RegisterGame();
    StageSimulation::PopulateCampaign(0);
    for (const char* line :
         {"battle stage", "battle stage x", "battle stage -2", "battle stage 3 4"})
        EXPECT_EQ(engine::DebugConsole::Execute(line), "usage: battle stage <index>") << line;
    EXPECT_EQ(engine::DebugConsole::Execute("battle stage 45"),
              "battle: no campaign stage 45 (the kingdom has 45 built)");
}

// One infantry against the necromancer alone, timed by hand. It spawns at y in [8.5, 9.5],
// |x| <= 0.5 (the lane's spawn), stands through its 0.4 s spawn clip, then walks down at
// 50 x 0.02 = 1 unit a second. The necromancer's reach (3) plus the infantry's body (0.3) takes
// it at 3.3 units: after 0.4 + 9.5 - sqrt(3.3^2 - 0.5^2) = 6.64 s at the latest,
// 0.4 + 8.5 - 3.3 = 5.6 s at the earliest. The infantry's 110 x 1.01 = 111.1 health takes 8 of
// the necromancer's 15 x 1.01 hits, one a second: 7 s after the first, which lands 0.3 s into
// the swing plus the bolt's flight and the target refresh (under a second). So victory between
// 5.6 + 7.3 = 12.9 s and 6.64 + 8.3 s.
TEST_F(StageSimulationTest, ALoneInfantryFallsWhenCountedByHand) {
    battle::StageScenario scenario;
    scenario.waves.push_back({{{EnemyType::Infantry, 1, 1, 1}}});
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        const StageSimulationResult r = Run(scenario, seed, 60);
        EXPECT_EQ(r.outcome, "victory") << seed;
        EXPECT_GE(r.time, 12.9) << seed;
        EXPECT_LE(r.time, 6.64 + 8.3) << seed;
    }
}

// A wave that places nothing is over once its spawning is done, in the first frame: the
// battle is won after exactly one frame, whatever the seed.
TEST_F(StageSimulationTest, AnEmptyWaveIsWonInTheFirstFrame) {
    battle::StageScenario scenario;
    scenario.waves.push_back({{{EnemyType::Infantry, 1, 1, 0}}});
    for (uint64_t seed : {1u, 9u}) {
        const StageSimulationResult r = Run(scenario, seed, 10);
        EXPECT_EQ(r.outcome, "victory");
        EXPECT_EQ(r.frames, 1u);
        EXPECT_DOUBLE_EQ(r.time, kDt);
    }
}

// A crowd leaning on the necromancer from above or from either side: it stays on its stand.
// Shoved off it, it ends beside or under the floor that holds enemies up, out of homing
// distance of an enemy standing on that floor, and the battle stalls until the time limit.
struct Shove {
    const char* name;
    engine::Vec2 force;
};
void PrintTo(const Shove& s, std::ostream* os) { *os << s.name; }
class NecromancerStandTest : public StageSimulationTest,
                             public ::testing::WithParamInterface<Shove> {};

TEST_P(NecromancerStandTest, AShovedNecromancerStaysOnItsStand) {
    engine::Engine::Get().Reset();
    RegisterGame();
    // One infantry far up the field: nothing reaches the necromancer while it is shoved.
    battle::StageScenario scenario;
    scenario.waves.push_back({{{EnemyType::Infantry, 1, 1, 1}}});
    battle::BattleManager::Context()->ReloadWaves(scenario.Waves());
    engine::Scenes::Load(kCampaignBattleScene);
    engine::Engine::Get().Frame(kDt);
    battle::BattleNecromancerController* necro = battle::BattleNecromancerController::Instance();
    ASSERT_NE(necro, nullptr);
    auto* body = necro->object().GetComponentInChildren<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    const engine::Vec2 start = necro->Position();
    for (int i = 0; i < 120; ++i) {  // two seconds of a steady lean
        body->AddForce(GetParam().force);
        engine::Engine::Get().Frame(kDt);
    }
    const engine::Vec2 end = necro->Position();
    EXPECT_NEAR(end.x, start.x, 0.3f);
    EXPECT_NEAR(end.y, start.y, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Crowds, NecromancerStandTest,
                         ::testing::Values(Shove{"FromTheRight", {-3000, 0}},
                                           Shove{"FromTheLeft", {3000, 0}},
                                           Shove{"FromAboveRight", {-2000, -2000}},
                                           Shove{"FromAboveLeft", {2000, -2000}},
                                           Shove{"FromAbove", {0, -3000}}),
                         [](const auto& p) { return std::string(p.param.name); });

// A boss on the ability framework's auto attack walks up to the lone necromancer, stops within
// its reach and beats it, as it did with the plain attack (in about 29 s either way). Standing
// off out of reach, it would be shot down from afar or the time would run out.
TEST_F(StageSimulationTest, ALoneBossReachesAndBeatsTheNecromancer) {
    battle::StageScenario scenario;
    scenario.waves.push_back({{{EnemyType::HammerGuyBoss, 3, 1, 1}}});
    for (uint64_t seed : {1u, 2u, 3u}) {
        const StageSimulationResult r = Run(scenario, seed, 60);
        EXPECT_EQ(r.outcome, "defeat") << seed;
        EXPECT_LT(r.time, 40) << seed;
    }
}

// The game's own battle of a campaign stage, entered by the console's `battle stage N` (the
// battle manager's EnterCampaign), on screen, with auto battle chosen and the respawn popup
// answered "no" as it opens: what the simulator leaves out or forces, done the player's way.
constexpr double kGameDt = 1.0 / 60.0;
StageSimulationResult GameBattle(int stage, uint64_t seed, double limit) {
    using namespace engine;
    Engine::Get().Reset();
    RegisterGame();
    StageSimulation::PopulateCampaign(stage);
    platform::Preferences::SetInt(battle::AutoBattleController::kPreferenceKey, 1);
    BattleRecorder record;
    const auto seeded = StageSimulation::SeedBattleScene(seed, [&record] { record.Begin(); });
    const std::string entered = DebugConsole::Execute(fmt::format("battle stage {}", stage));
    EXPECT_TRUE(entered.starts_with("battle: campaign stage")) << entered;
    StageSimulation::LoadBattleSceneUnlessLoading();
    // After the respawn controller's own handler, which opens the popup.
    const auto declined = battle::BattleNecromancerController::NecromancerDied.AddLambda(
        [](battle::BattleNecromancerController*) {
            combat_v2::RespawnController* respawn = combat_v2::RespawnController::Instance();
            combat_v2::RespawnViewV2* popup = respawn ? respawn->viewV2.get() : nullptr;
            EXPECT_NE(popup, nullptr);
            if (popup) popup->OnInput(false);
        });
    const StageSimulationResult result = record.Follow(kGameDt, limit);
    battle::BattleNecromancerController::NecromancerDied.Remove(declined);
    return result;
}

struct StageRun {
    int stage;
    uint64_t seed;
};
void PrintTo(const StageRun& r, std::ostream* os) {
    *os << "stage " << r.stage << " seed " << r.seed;
}
class GameAgainstSimulatorTest : public StageSimulationTest,
                                 public ::testing::WithParamInterface<StageRun> {};

// The simulator plays the game's battle: for one stage, team and seed, the game's battle and
// the simulator's end the same way, in the same wave, at the same time, with the same hash.
TEST_P(GameAgainstSimulatorTest, TheSimulatorPlaysTheGamesBattle) {
    const StageRun run = GetParam();
    const battle::StageScenario team = Shipped("ForestEdge");  // the team the console borrows
    const StageSimulationResult game = GameBattle(run.stage, run.seed, 90);
    engine::Engine::Get().Reset();
    RegisterGame();
    const StageSimulationResult sim = StageSimulation::RunStage(run.stage, team, run.seed, kDt, 90);
    EXPECT_GT(game.frames, 60u) << "the stage was fought";
    EXPECT_EQ(sim.outcome, game.outcome);
    EXPECT_EQ(sim.wave, game.wave);
    EXPECT_DOUBLE_EQ(sim.time, game.time);
    EXPECT_EQ(sim.frames, game.frames);
    EXPECT_EQ(sim.hash, game.hash);
}

INSTANTIATE_TEST_SUITE_P(Stages, GameAgainstSimulatorTest,
                         ::testing::Values(StageRun{0, 1}, StageRun{4, 3}, StageRun{9, 2}),
                         [](const auto& p) {
                             return "Stage" + std::to_string(p.param.stage) + "Seed" +
                                    std::to_string(p.param.seed);
                         });

// No battle stalls: every one of the first ten stages, with the tool's team, ends in a victory
// or a defeat well within the limit, whatever the seed. An enemy shoved aside on its way down
// once came to rest on the enemy floor out of homing distance of the necromancer and out of the
// minions' sight, and the battle ran to the limit.
TEST_F(StageSimulationTest, NoStageOfTheFirstTenStalls) {
    const battle::StageScenario team = Shipped("ForestEdge");
    for (int stage = 0; stage < 10; ++stage)
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            engine::Engine::Get().Reset();
            RegisterGame();
            const StageSimulationResult r = StageSimulation::RunStage(stage, team, seed, kDt, 600);
            EXPECT_TRUE(r.outcome == "victory" || r.outcome == "defeat")
                << "stage " << stage + 1 << " seed " << seed << ": " << r.outcome << " in wave "
                << r.wave;
        }
}

// A new player's lone starter Zombie, summoned by auto battle, holds the lane in front of the
// necromancer and wins the first three stages without a respawn. Its card brings three
// Zombies a battle: the first stages' waves are small enough for them and the necromancer.
TEST_F(StageSimulationTest, TheStarterTeamWinsTheFirstThreeStages) {
    const battle::StageScenario team = Shipped("NewPlayer");
    ASSERT_EQ(team.team.size(), 1u);
    for (int stage = 0; stage < 3; ++stage) {
        engine::Engine::Get().Reset();
        RegisterGame();
        const StageSimulationResult r = StageSimulation::RunStage(stage, team, 1, kDt, 600);
        EXPECT_EQ(r.outcome, "victory") << "stage " << stage + 1;
    }
}

}  // namespace
}  // namespace dusk::test
