// A ten-wave stage under auto battle, headless, in scene 2: simulated seconds per wall second in
// process (goal at least 2000), and as the whole stagesim process on a 60 s stage, its start
// included (goal at least 1000); and the cost of one frame with its UI on, mean and 95th
// percentile (goal mean under 0.5 ms).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/flow/StageScenario.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/DataFolder.h"
#include "scenes/Game.h"
#include "scenes/StageSimulation.h"

extern char** environ;

namespace {

using namespace dusk::engine;
constexpr double kDt = 1.0 / 60.0;
constexpr double kSeconds = 120;

std::filesystem::path StartProcess() {
    Log::SetEcho(false);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("dusk_bench_stage_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Application::dataDirOverride = dir.string();
    Application::headless = true;
    // As stagesim: the folder is thrown away, so its writes do not wait for the disk.
    dusk::platform::SetWaitForDisk(false);
    Engine::Get().Reset();
    dusk::RegisterGame();
    return dir;
}

const dusk::battle::StageScenario& TenWaves() {
    static const dusk::battle::StageScenario s =
        dusk::battle::StageScenario::Load(dusk::battle::StageScenario::Resolve("LongMarch"));
    return s;
}

void BM_SimulatedSecondsPerWallSecond(benchmark::State& state) {
    double simulated = 0;
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto dir = StartProcess();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const dusk::StageSimulationResult r =
            dusk::StageSimulation::Run(TenWaves(), 1, kDt, kSeconds);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += r.time;
        state.PauseTiming();
        Engine::Get().Reset();
        std::filesystem::remove_all(dir);
        state.ResumeTiming();
    }
    state.counters["simulated_per_wall_second"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_SimulatedSecondsPerWallSecond)->Unit(benchmark::kMillisecond)->Iterations(2);

#ifdef DUSK_STAGESIM
// The stagesim tool from exec to exit on a 60 s stage (its output goes nowhere).
void BM_StagesimProcess60s(benchmark::State& state) {
    const std::string scenario = std::string(DUSK_ASSETS) + "/battle/scenarios/LongMarch.json";
    const char* argv[] = {DUSK_STAGESIM, scenario.c_str(), "--limit", "60", nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        if (::posix_spawn(&pid, DUSK_STAGESIM, &quiet, nullptr, const_cast<char**>(argv),
                          environ) != 0 ||
            ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("stagesim did not run to its end");
            break;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    posix_spawn_file_actions_destroy(&quiet);
    if (wall > 0)
        state.counters["simulated_per_wall_second"] =
            60.0 * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_StagesimProcess60s)->Unit(benchmark::kMillisecond);
#endif

// One frame of the running battle, its UI included; mean and 95th percentile in ms.
void BM_BattleFrame(benchmark::State& state) {
    const auto dir = StartProcess();
    // Ten seconds in: the waves are spawning and auto battle summons.
    dusk::StageSimulation::Run(TenWaves(), 1, kDt, 10, true);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Get().Frame(kDt);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    if (!ms.empty()) {
        double sum = 0;
        for (double v : ms) sum += v;
        std::sort(ms.begin(), ms.end());
        state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
        state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    }
    Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
