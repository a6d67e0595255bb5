// One frame of the home screen, headless: the main scene as the game builds it, with its
// counters, gain labels, menu, pages and managers. Target: under 0.5 ms per frame.
#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/render/DrawList.h"

namespace {

using namespace dusk::engine;

void BM_HomeScreenFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine::Get().Reset();
    dusk::RegisterGame();
    Scenes::Load(dusk::kMainScene);
    // Past creation, the first layout and the economy's start.
    for (int i = 0; i < 120; ++i) Engine::Get().Frame(1.0 / 60);
    for (auto _ : state) Engine::Get().Frame(1.0 / 60);
    state.counters["quads"] = static_cast<double>(DrawList::Current().quadCount());
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
