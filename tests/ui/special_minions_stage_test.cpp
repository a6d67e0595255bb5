// Each special minion fights a campaign stage as the stage simulator plays it: its abilities
// are cast in the battle, and the same seed plays the same battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/framework/AbilityCasts.h"
#include "battle/flow/StageScenario.h"
#include "engine/Engine.h"
#include "scenes/Game.h"
#include "scenes/StageSimulation.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

struct SpecialCase {
    const char* name;
    GeneratorType type;
    std::vector<std::string> casts;  // abilities that must be cast
    int stage = 0;                   // one long enough for the slowest of them
};
void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

class SpecialMinionStageTest : public DataFolderTest,
                               public ::testing::WithParamInterface<SpecialCase> {
  protected:
    // A stage of the first kingdom with the minion beside a Zombie and a Ghoul; `casts` gets
    // the names of the abilities cast.
    static StageSimulationResult Play(GeneratorType type, int stage, uint64_t seed,
                                      std::vector<std::string>& casts) {
        engine::Engine::Get().Reset();
        RegisterGame();
        battle::AbilityCasts::Any.AddLambda(
            [&casts](battle::AbilitySystem*, std::string_view a) { casts.emplace_back(a); });
        battle::StageScenario team;
        team.name = "special";
        for (GeneratorType t : {GeneratorType::Zombie, type, GeneratorType::Ghoul})
            team.team.push_back({t, 1, 10});
        return StageSimulation::RunStage(stage, team, seed, 1.0 / 60.0, 90);
    }
};

TEST_P(SpecialMinionStageTest, CastsItsAbilitiesAndPlaysTheSameTwice) {
    const SpecialCase& c = GetParam();
    std::vector<std::string> firstCasts, secondCasts;
    const StageSimulationResult first = Play(c.type, c.stage, 1, firstCasts);
    const StageSimulationResult second = Play(c.type, c.stage, 1, secondCasts);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(firstCasts, secondCasts);
    for (const std::string& name : c.casts)
        EXPECT_NE(std::find(firstCasts.begin(), firstCasts.end(), name), firstCasts.end())
            << name << " never cast; " << ::testing::PrintToString(firstCasts);
}

INSTANTIATE_TEST_SUITE_P(
    Minions, SpecialMinionStageTest,
    ::testing::Values(
        SpecialCase{"WitchDoctor",
                    GeneratorType::WitchDoctor,
                    {"Heal", "ChainHeal", "MagicMushrooms", "SoulLink"}},
        SpecialCase{"Pyrogheist",
                    GeneratorType::Pyrogheist,
                    {"PyrogheistFireBall", "Flamethrower", "BlazingComet"}},
        SpecialCase{"Zapstein",
                    GeneratorType::Zapstein,
                    {"Overcharge", "ConductorCoils", "PoweredPunch"},
                    4},  // the overcharge waits 30 s
        SpecialCase{"Possessor",
                    GeneratorType::Possessor,
                    {"Possess", "HugeBalls", "FireAtWill"},
                    4},  // a full charge of bolts from a host in reach takes a while
        // Souls of the fallen feed the beam.
        SpecialCase{
            "SoulCatcher", GeneratorType::SoulCatcher, {"EssenceEater", "NetherworldUnleashed"}}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace dusk::test
