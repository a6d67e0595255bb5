// Starting an endless wave deep into a run (wave 200) with the authored endless configuration
// and enemy records: the types drawn, the power split, the enemy records made. Target: 0.1 ms.
#include <benchmark/benchmark.h>

#include "campaign/endless/EndlessWaveController.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

using namespace dusk;

void BM_EndlessWaveStart(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto& settings =
        engine::Resources::Load<EndlessModeConfiguration>("Campaign/EndlessModeConfiguration")
            .Value();
    const auto lookup = EndlessWaveController::BuildLookup(
        {&engine::Resources::Load<EnemyConfigsReference>("Campaign/K1Enemies_Normal")});
    for (auto _ : state) {
        engine::SystemRandom random;
        auto wave = EndlessWaveController::ComposeWave(settings, lookup, 200, random);
        benchmark::DoNotOptimize(wave.data());
    }
}
BENCHMARK(BM_EndlessWaveStart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
