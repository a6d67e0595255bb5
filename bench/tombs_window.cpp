// The tombs' five-tomb window over the authored ladder with the authored Nightmare enemies, as
// the stage list builds it each time it is shown. Target: 0.1 ms.
#include <benchmark/benchmark.h>

#include "campaign/tombs/TombsManager.h"
#include "engine/Log.h"

namespace {

using namespace dusk;

void BM_TombsWindow(benchmark::State& state) {
    engine::Log::SetEcho(false);
    TombsManager* m = TombsManager::Instance();
    if (!m) {
        state.SkipWithError("no tombs asset");
        return;
    }
    for (auto _ : state) {
        auto window = m->GetSurroundingStages(StageDifficulty::Nightmare, 10);
        benchmark::DoNotOptimize(window.data());
    }
}
BENCHMARK(BM_TombsWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
