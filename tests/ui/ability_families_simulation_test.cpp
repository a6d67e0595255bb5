// The ability families' owners fight in the headless simulation as in the game: their casts are
// in the battle's record, and one seed plays the same battle twice.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "abilities/framework/AbilityCasts.h"
#include "battle/flow/StageScenario.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "scenes/Game.h"
#include "scenes/StageSimulation.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

class AbilityFamiliesSimulationTest : public DataFolderTest {
  protected:
    // A fresh process state for every run, as the tool starts; the casts seen on the way.
    static StageSimulationResult Run(uint64_t seed, std::set<std::string>* casts,
                                     const char* scenario = "AbilityFamilies") {
        engine::Engine::Get().Reset();
        RegisterGame();
        // The tool seeds the shuffles' generators too (the slashes pick their targets so).
        engine::SystemRandom::SetDeterministicSeed(seed);
        const auto id = battle::AbilityCasts::Any.AddLambda(
            [casts](battle::AbilitySystem*, std::string_view a) { casts->emplace(a); });
        const StageSimulationResult r = StageSimulation::Run(
            battle::StageScenario::Load(battle::StageScenario::Resolve(scenario)), seed, 1.0 / 60.0,
            90);
        battle::AbilityCasts::Any.Remove(id);
        engine::SystemRandom::ClearDeterministicSeed();
        return r;
    }
};

TEST_F(AbilityFamiliesSimulationTest, OwnersCastAndOneSeedPlaysTheSameBattleTwice) {
    // Seed 75: since the Shieldbearer shields the first wave, seed 1's battle is lost before the
    // Templar is ever brought to its save; since the Berserker spins, the ScarletSword slashes and
    // the Fanatic charges, seed 4's never brings the Templar there either; since the field has a
    // house the melee minions stop to break, seed 29's slasher and charger fall before they cast.
    // Seed 75's shows every cast below.
    std::set<std::string> first, second;
    const StageSimulationResult a = Run(75, &first);
    const StageSimulationResult b = Run(75, &second);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(first, second);
    // Casts of both sides: the minions' channel, fear, execute, taunt, swipe, slashes and charge,
    // the enemies' fireball, save and spin.
    for (const char* cast : {"BearFury", "Fear", "Execute", "Fireball", "DeathIsNotTheEnd", "Taunt",
                             "Swipe", "SanguineSlash", "RunningStart", "SpinToWin"})
        EXPECT_EQ(first.count(cast), 1u) << cast;
}

// The second families' owners: the area strikes, taunts and swipe in one battle's record.
TEST_F(AbilityFamiliesSimulationTest, AreaStrikeOwnersCastAndOneSeedPlaysTheSameBattleTwice) {
    std::set<std::string> first, second;
    const StageSimulationResult a = Run(1, &first, "AbilityFamiliesII");
    const StageSimulationResult b = Run(1, &second, "AbilityFamiliesII");
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(first, second);
    for (const char* cast : {"Pounce", "GreetMyLittleFriend", "ReleaseTheFlames", "Taunt", "Swipe"})
        EXPECT_EQ(first.count(cast), 1u) << cast;
}

// The third families' owners: the ultimates, the blast, the aim, the rewind and the phase.
TEST_F(AbilityFamiliesSimulationTest, UltimateOwnersCastAndOneSeedPlaysTheSameBattleTwice) {
    std::set<std::string> first, second;
    // Seed 10: since the field has a house the melee minions stop to break, seed 4's skull is
    // killed before it reaches an enemy to blow up on; since an enemy no longer stands above the
    // battle's stand line to shoot, seed 6's battle is lost at 71 s (it ran to the 90 s limit),
    // before its ghost phases and its skull blows up.
    const StageSimulationResult a = Run(10, &first, "AbilityFamiliesIII");
    const StageSimulationResult b = Run(10, &second, "AbilityFamiliesIII");
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(first, second);
    for (const char* cast : {"SanguineSlash", "SpinnyDeath", "ThisIsDeath", "SlamJam",
                             "SelfExplode", "TakeAim", "TimeWalk", "PhaseShift"})
        EXPECT_EQ(first.count(cast), 1u) << cast;
}

}  // namespace
}  // namespace dusk::test
