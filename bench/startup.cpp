// Start-up, headless, as the wall clock and the process's CPU see it (goal: a returning player's
// start under 100 ms of wall time).
// - A returning player: from the boot scene through the start-up chain (remote configuration,
//   saves, login as a guest as every start asks) to the first frame of the main scene, on a data
//   folder a previous session left behind (terms accepted, the first battle won, saves on
//   disk). Each run starts on a fresh copy of that folder; copying it is not timed.
// - A first start: on an empty data folder, the terms accepted and the guest chosen, to the
//   first frame of the tutorial's first battle.
#include <benchmark/benchmark.h>
#include <time.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "bench/GameRun.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/input/InputScript.h"
#include "liveops/TutorialManager.h"

namespace {

namespace fs = std::filesystem;
using namespace dusk::engine;

double CpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Frames, with the script of `fixture` playing, until `reached`; the frames it took, 0 when it
// never came.
uint64_t RunUntil(const std::string& fixture, const std::function<bool()>& reached) {
    std::optional<InputScript> script =
        InputScript::Load(std::string(DUSK_FIXTURES_DIR) + "/startup/" + fixture);
    for (uint64_t frame = 1; frame < 5000; ++frame) {
        if (reached()) return frame;
        if (script) script->Step(frame);
        Engine::Get().Frame(1.0 / 60);
    }
    return 0;
}

bool InFirstBattle() {
    const Scene* active = Scenes::Active();
    return active && active->buildIndex() == dusk::TutorialManager::kFirstBattleScene;
}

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

// Times starts of the game on `dir` (made ready untimed by `prepare`) until `reached`.
void TimeStarts(benchmark::State& state, const fs::path& dir, const std::function<void()>& prepare,
                const std::string& fixture, const std::function<bool()>& reached) {
    uint64_t frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Get().Reset();  // the last run's scenes go first, untimed
        prepare();
        state.ResumeTiming();
        const double cpuStart = CpuSeconds();
        bench::StartGame(dir);
        frames = RunUntil(fixture, reached);
        if (!frames) {
            state.SkipWithError("the start never got there");
            break;
        }
        Engine::Get().Frame(1.0 / 60);  // its first frame
        cpu += CpuSeconds() - cpuStart;
    }
    state.counters["frames"] = static_cast<double>(frames + 1);
    if (state.iterations() > 0)
        state.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
    Engine::Get().Reset();
    fs::remove_all(dir);
}

void BM_ReturningPlayerStart(benchmark::State& state) {
    const fs::path prepared = bench::BenchFolder("startup_prepared");
    const fs::path dir = bench::BenchFolder("startup");
    if (!PrepareReturningPlayer(prepared)) {
        state.SkipWithError("the first session never reached the main scene");
        return;
    }
    TimeStarts(
        state, dir,
        [&] {
            fs::remove_all(dir);
            fs::copy(prepared, dir, fs::copy_options::recursive);
        },
        "choose_guest.txt", bench::InMainScene);
    fs::remove_all(prepared);
}
BENCHMARK(BM_ReturningPlayerStart)->Unit(benchmark::kMillisecond);

void BM_FirstStart(benchmark::State& state) {
    const fs::path dir = bench::BenchFolder("first_start");
    TimeStarts(
        state, dir, [&] { fs::remove_all(dir); }, "first_battle_start.txt", InFirstBattle);
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
