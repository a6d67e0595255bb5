// One frame of the home screen, headless: the game started from its boot scene on a data folder
// of its own, through the start-up chain into the main scene, with its counters, gain labels,
// menu, pages, income pile and managers running. Target: under 0.5 ms per frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/GameRun.h"
#include "core/save/DataManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"

namespace {

using namespace dusk::engine;

void BM_HomeScreenFrame(benchmark::State& state) {
    std::filesystem::path dir;
    if (!bench::StartAtHome(state, "home", dir)) return;
    // The saves of the start are on disk before timing begins, and the timed frames run as the
    // windowed game does, unseeded: a save the screen makes is encoded in its frame and written
    // by the save writer's thread, never waited for, so no disk write is timed.
    dusk::DataManager::FlushSaves();
    Application::seed.reset();
    for (auto _ : state) Engine::Get().Frame(1.0 / 60);
    state.counters["quads"] = static_cast<double>(DrawList::Current().quadCount());
    Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
