// A wave of 200 units (100 per side, melee, ranged and area) spawned from the data templates
// in one frame, as a wave controller does from its per-frame hook with the wave's unit records
// made beforehand. The figure is that frame; next_frame_ms is the frame after, where the new
// units start.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "tests/battle/Arena.h"

namespace {

using dusk::test::Arena;
using Clock = std::chrono::steady_clock;

constexpr int kPerSide = 100;

// Spawns the wave on the frame after it is armed.
class WaveSpawner : public dusk::engine::Behaviour {
  public:
    struct Unit {
        dusk::Minion minion;
        dusk::Enemy enemy;
        dusk::engine::Vec2 minionAt, enemyAt;
    };
    Arena* arena = nullptr;
    std::vector<Unit> wave;
    bool armed = false;

    void OnTick() override {
        if (!armed) return;
        armed = false;
        for (const Unit& u : wave) {
            arena->minionSpawner->SpawnMinion(u.minion, u.minionAt);
            arena->enemySpawner->SpawnEnemy(u.enemy, u.enemyAt);
        }
    }
};

void BM_BattleSpawn200(benchmark::State& state) {
    using dusk::EnemyType;
    using dusk::GeneratorType;
    using dusk::engine::Engine;
    dusk::engine::Log::SetEcho(false);
    auto arena = std::make_unique<Arena>(42);
    dusk::engine::SceneObject& host = dusk::engine::Scenes::Active()->CreateObject("Wave");
    auto& spawner = host.AddComponent<WaveSpawner>();
    spawner.arena = arena.get();
    const GeneratorType minions[] = {GeneratorType::Zombie, GeneratorType::Zombie,
                                     GeneratorType::Skeleton, GeneratorType::Ghoul};
    const EnemyType enemies[] = {EnemyType::Infantry, EnemyType::Infantry, EnemyType::Archer,
                                 EnemyType::Mage};
    for (int i = 0; i < kPerSide; ++i) {
        const float x = -4.5f + static_cast<float>(i % 10);
        const float row = static_cast<float>(i / 10) * 0.7f;
        spawner.wave.push_back({arena->MakeMinion(minions[i % 4], 20),
                                arena->MakeEnemy(enemies[i % 4], 20),
                                {x, -row},
                                {x, 6.0f + row}});
    }
    Engine::Get().Frame(1.0 / 60.0);
    // Everything but the spawner's object and the arena's is a unit of the last round.
    const auto* keep = &arena->minionSpawner->object();
    double nextTotal = 0;
    for (auto _ : state) {
        spawner.armed = true;
        const auto t0 = Clock::now();
        Engine::Get().Frame(1.0 / 60.0);
        const auto t1 = Clock::now();
        Engine::Get().Frame(1.0 / 60.0);
        const auto t2 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        nextTotal += std::chrono::duration<double, std::milli>(t2 - t1).count();
        if (arena->MinionsAlive() != kPerSide || arena->EnemiesAlive() != kPerSide)
            state.SkipWithError("the wave did not spawn 200 units");
        for (dusk::engine::SceneObject* root : dusk::engine::Scenes::Active()->roots())
            if (root != keep && root != &host) Engine::Destroy(*root);
        Engine::Get().Frame(1.0 / 60.0);
    }
    state.counters["next_frame_ms"] =
        benchmark::Counter(nextTotal, benchmark::Counter::kAvgIterations);
    arena.reset();
    Engine::Get().Reset();
}
BENCHMARK(BM_BattleSpawn200)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
