// Start-up of a returning player, headless: from the boot scene through the start-up chain
// (remote configuration, saves, login) to the first frame of the main scene, on a data folder a
// previous session left behind (terms accepted, the first battle won, saves on disk). Each run
// starts on a fresh copy of that folder; copying it is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/GameRun.h"
#include "engine/Engine.h"

namespace {

namespace fs = std::filesystem;
using namespace dusk::engine;

// A first session: the terms accepted, the tutorial battle won, a while on the home screen,
// then quit.
bool PrepareReturningPlayer(const fs::path& dir) {
    fs::remove_all(dir);
    bench::StartGame(dir);
    if (!bench::RunToMainScene()) return false;
    for (int i = 0; i < 300; ++i) Engine::Get().Frame(1.0 / 60);
    Engine::Get().Quit();
    Engine::Get().Reset();
    return fs::exists(dir / "Saves");
}

void BM_StartupToMainScene(benchmark::State& state) {
    const fs::path prepared = bench::BenchFolder("startup_prepared");
    const fs::path dir = bench::BenchFolder("startup");
    if (!PrepareReturningPlayer(prepared)) {
        state.SkipWithError("the first session never reached the main scene");
        return;
    }
    uint64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Get().Reset();  // the last run's scenes go first, untimed
        fs::remove_all(dir);
        fs::copy(prepared, dir, fs::copy_options::recursive);
        state.ResumeTiming();
        bench::StartGame(dir);
        frames = bench::RunToMainScene();
        if (!frames) {
            state.SkipWithError("the main scene never came");
            break;
        }
        Engine::Get().Frame(1.0 / 60);  // its first frame
    }
    state.counters["frames"] = static_cast<double>(frames + 1);
    Engine::Get().Reset();
    fs::remove_all(dir);
    fs::remove_all(prepared);
}
BENCHMARK(BM_StartupToMainScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
