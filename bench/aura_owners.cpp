// One frame of 100 minions against 100 enemies with every aura owner on both sides (inspire,
// protectors, predatorial, disciplined and fire), once the fronts have met. The dead are
// replaced between frames, outside the timing, so every measured frame holds 200 units.
// Reports the mean and the 95th percentile frame cost (goal: a mean under 0.3 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "tests/battle/Arena.h"

namespace {

using dusk::EnemyType;
using dusk::GeneratorType;
using dusk::test::Arena;

constexpr int kMinions = 100;
constexpr int kEnemies = 100;
constexpr GeneratorType kSpecial[] = {GeneratorType::EliteSkeleton, GeneratorType::GraveWolf,
                                      GeneratorType::Zombie, GeneratorType::Skeleton,
                                      GeneratorType::Wisp};
constexpr EnemyType kFoes[] = {EnemyType::Captain, EnemyType::Shieldbearer, EnemyType::Pyromancer,
                               EnemyType::Infantry};

float Column(int i) { return -4.5f + static_cast<float>(i % 10); }

void BM_AuraOwners100v100(benchmark::State& state) {
    using dusk::engine::Engine;
    using namespace dusk::battle;
    dusk::engine::Log::SetEcho(false);
    auto arena = std::make_unique<Arena>(42);
    std::vector<GeneratorType> lostMinions;
    std::vector<EnemyType> lostEnemies;
    BattleUnitController<BattleMinion>::Died.AddLambda(
        [&](auto*, const UnitDeathArgs<BattleMinion>& a) {
            lostMinions.push_back(a.UnitData->type);
        });
    BattleUnitController<BattleEnemy>::Died.AddLambda(
        [&](auto*, const UnitDeathArgs<BattleEnemy>& a) {
            lostEnemies.push_back(a.UnitData->type);
        });
    for (int i = 0; i < kMinions; ++i)
        arena->AddMinion(kSpecial[i % std::size(kSpecial)], Column(i),
                         -static_cast<float>(i / 10) * 0.7f, 20);
    for (int i = 0; i < kEnemies; ++i)
        arena->AddEnemy(kFoes[i % 4], Column(i), 6.0f + static_cast<float>(i / 10) * 0.7f, 5);
    int column = 0;
    const auto topUp = [&] {
        for (GeneratorType t : lostMinions) arena->AddMinion(t, Column(column++), -7.0f, 20);
        for (EnemyType t : lostEnemies) arena->AddEnemy(t, Column(column++), 13.0f, 5);
        lostMinions.clear();
        lostEnemies.clear();
    };
    for (int i = 0; i < 200; ++i) {
        topUp();
        Engine::Get().Frame(1.0 / 60.0);
    }
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        topUp();
        if (arena->MinionsAlive() != kMinions || arena->EnemiesAlive() != kEnemies)
            state.SkipWithError("a side is not at full strength");
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        Engine::Get().Frame(1.0 / 60.0);
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double f : frames) sum += f;
    const double n = static_cast<double>(frames.size());
    state.counters["mean_ms"] = frames.empty() ? 0 : sum / n;
    state.counters["p95_ms"] = frames.empty() ? 0 : frames[static_cast<size_t>(0.95 * (n - 1))];
    arena.reset();
    Engine::Get().Reset();
}
BENCHMARK(BM_AuraOwners100v100)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
