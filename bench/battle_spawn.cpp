// A wave of 200 units (100 per side, melee, ranged and area) spawned from the data templates
// in one frame. The figure is that frame: the spawn calls plus the frame that brings the
// units to life. spawn_ms is the spawn calls alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/Log.h"
#include "tests/battle/Arena.h"

namespace {

using dusk::test::Arena;
using Clock = std::chrono::steady_clock;

void SpawnWave(Arena& arena) {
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

void BM_BattleSpawn200(benchmark::State& state) {
    using dusk::engine::Engine;
    dusk::engine::Log::SetEcho(false);
    auto arena = std::make_unique<Arena>(42);
    Engine::Get().Frame(1.0 / 60.0);
    // The units are new roots of the scene, beside the spawners' object.
    const dusk::engine::SceneObject* spawners = &arena->minionSpawner->object();
    double spawnTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        SpawnWave(*arena);
        const auto t1 = Clock::now();
        Engine::Get().Frame(1.0 / 60.0);
        const auto t2 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
        spawnTotal += std::chrono::duration<double, std::milli>(t1 - t0).count();
        if (arena->MinionsAlive() != 100 || arena->EnemiesAlive() != 100)
            state.SkipWithError("the wave did not spawn 200 units");
        for (dusk::engine::SceneObject* root : dusk::engine::Scenes::Active()->roots())
            if (root != spawners) Engine::Destroy(*root);
        Engine::Get().Frame(1.0 / 60.0);
    }
    state.counters["spawn_ms"] = benchmark::Counter(spawnTotal, benchmark::Counter::kAvgIterations);
    arena.reset();
    Engine::Get().Reset();
}
BENCHMARK(BM_BattleSpawn200)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
