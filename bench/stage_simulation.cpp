// A ten-wave stage under auto battle, headless, in scene 2 with its UI: simulated seconds per
// wall second (target at least 1000), and the cost of one frame, mean and 95th percentile
// (target mean under 0.5 ms).
#include <benchmark/benchmark.h>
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
#include "scenes/Game.h"
#include "scenes/StageSimulation.h"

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
