// One frame of a 100 v 100 battle from the data templates (melee, ranged and area units on
// both sides), once the fronts have met. Reports the mean and the 95th percentile frame cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/Log.h"
#include "tests/battle/Arena.h"

namespace {

using dusk::test::Arena;

void Populate(Arena& arena) {
    using dusk::EnemyType;
    using dusk::GeneratorType;
    const GeneratorType minions[] = {GeneratorType::Zombie, GeneratorType::Zombie,
                                     GeneratorType::Skeleton, GeneratorType::Ghoul};
    const EnemyType enemies[] = {EnemyType::Infantry, EnemyType::Infantry, EnemyType::Archer,
                                 EnemyType::Mage};
    for (int i = 0; i < 100; ++i) {
        const float x = -4.5f + static_cast<float>(i % 10);
        const float row = static_cast<float>(i / 10) * 0.7f;
        arena.AddMinion(minions[i % 4], x, -row, 20);
        arena.AddEnemy(enemies[i % 4], x, 6.0f + row, 20);
    }
}

void BM_BattleArena100v100(benchmark::State& state) {
    dusk::engine::Log::SetEcho(false);
    auto arena = std::make_unique<Arena>(42);
    Populate(*arena);
    // Let the sides meet, so the figure is that of a packed front line.
    for (int i = 0; i < 200; ++i) dusk::engine::Engine::Get().Frame(1.0 / 60.0);
    std::vector<double> frames;
    int sinceStart = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        dusk::engine::Engine::Get().Frame(1.0 / 60.0);
        const auto t1 = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (++sinceStart == 300) {
            // Start over before one side has thinned out.
            state.PauseTiming();
            arena.reset();
            arena = std::make_unique<Arena>(42);
            Populate(*arena);
            for (int i = 0; i < 200; ++i) dusk::engine::Engine::Get().Frame(1.0 / 60.0);
            sinceStart = 0;
            state.ResumeTiming();
        }
    }
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double f : frames) sum += f;
    state.counters["mean_ms"] = frames.empty() ? 0 : sum / static_cast<double>(frames.size());
    state.counters["p95_ms"] =
        frames.empty() ? 0
                       : frames[static_cast<size_t>(0.95 * static_cast<double>(frames.size() - 1))];
    arena.reset();
    dusk::engine::Engine::Get().Reset();
}
BENCHMARK(BM_BattleArena100v100)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace

BENCHMARK_MAIN();
