// One frame of 20 special minions (witch doctors, pyrogheists, Zapsteins, soul catchers and
// possessors, every ability on their templates) against 100 enemies, once the fronts have met. The
// dead are replaced between frames, outside the timing, so every measured frame holds 120 units.
// Reports the mean and the 95th percentile frame cost (goal: a mean under 0.5 ms).
#include <benchmark/benchmark.h>

#include "bench/ArmiesFrame.h"

namespace {

using dusk::EnemyType;
using dusk::GeneratorType;

constexpr GeneratorType kSpecial[] = {GeneratorType::WitchDoctor, GeneratorType::Pyrogheist,
                                      GeneratorType::Zapstein, GeneratorType::SoulCatcher,
                                      GeneratorType::Possessor};
constexpr EnemyType kFoes[] = {EnemyType::Infantry, EnemyType::Archer, EnemyType::Cleric,
                               EnemyType::Infantry};

void BM_SpecialMinions20v100(benchmark::State& state) {
    dusk::bench::RunArmiesFrames(state, 20, kSpecial, kFoes);
}
BENCHMARK(BM_SpecialMinions20v100)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace

BENCHMARK_MAIN();
