// The headless stage simulation: repeatable, with known endings for the shipped scenarios.
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/StageScenario.h"
#include "engine/Engine.h"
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

INSTANTIATE_TEST_SUITE_P(Shipped, StageSimulationGoldenTest,
                         ::testing::Values(Golden{"OneInfantry", 1, "victory", 1},
                                           Golden{"OneInfantry", 7, "victory", 1},
                                           Golden{"ForestEdge", 1, "time limit", 2},
                                           Golden{"ForestEdge", 2, "time limit", 2},
                                           Golden{"VillageRoad", 1, "time limit", 1}),
                         [](const auto& p) {
                             return std::string(p.param.scenario) + "Seed" +
                                    std::to_string(p.param.seed);
                         });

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

}  // namespace
}  // namespace dusk::test
