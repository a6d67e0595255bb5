// One frame of 100 minions against 100 enemies with every aura owner on both sides (inspire,
// protectors, predatorial, disciplined and fire), once the fronts have met. The dead are
// replaced between frames, outside the timing, so every measured frame holds 200 units.
// Reports the mean and the 95th percentile frame cost (goal: a mean under 0.3 ms).
#include <benchmark/benchmark.h>

#include "bench/ArmiesFrame.h"

namespace {

using dusk::EnemyType;
using dusk::GeneratorType;

constexpr GeneratorType kSpecial[] = {GeneratorType::EliteSkeleton, GeneratorType::GraveWolf,
                                      GeneratorType::Zombie, GeneratorType::Skeleton,
                                      GeneratorType::Wisp};
constexpr EnemyType kFoes[] = {EnemyType::Captain, EnemyType::Shieldbearer, EnemyType::Pyromancer,
                               EnemyType::Infantry};

void BM_AuraOwners100v100(benchmark::State& state) {
    dusk::bench::RunArmiesFrames(state, 100, kSpecial, kFoes);
}
BENCHMARK(BM_AuraOwners100v100)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
