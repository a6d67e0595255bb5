// One frame of a 100 v 100 battle from the data templates (melee, ranged and area units on
// both sides), once the fronts have met. Both armies stay at full strength: a unit that dies
// is replaced, between frames and outside the timing, by one of its type at the back of its
// side, so every measured frame has 200 live units. Every template fights with the ability
// framework's auto attack; two armies of the same make-up (two melee, one ranged, one area type
// a side) are measured: the roster's common units and those with an ultimate. Reports the mean
// and the 95th percentile frame cost (goal: a mean under 0.3 ms). The common army is measured
// again at 100, 300 and 1,000 units a side, on a field that widens with the armies so the
// density stays that of 100 v 100: a frame at 1,000 v 1,000 should cost at most 12 times one
// at 100 v 100.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "tests/battle/Arena.h"

namespace {

using dusk::EnemyType;
using dusk::GeneratorType;
using dusk::test::Arena;

constexpr int kPerSide = 100;

// How many units a side and how many columns they stand in.
struct Field {
    int perSide = kPerSide;
    int columns = 10;
    float Column(int i) const {
        return -0.5f * static_cast<float>(columns - 1) + static_cast<float>(i % columns);
    }
};

// The types that died since the last top-up, per side.
struct Losses {
    std::vector<GeneratorType> minions;
    std::vector<EnemyType> enemies;
};

// Two melee, one ranged and one area type per side.
struct Army {
    GeneratorType minions[4];
    EnemyType enemies[4];
};
constexpr Army kCommonArmy{
    {GeneratorType::Zombie, GeneratorType::Zombie, GeneratorType::Skeleton, GeneratorType::Ghoul},
    {EnemyType::Infantry, EnemyType::Infantry, EnemyType::Archer, EnemyType::Mage}};
constexpr Army kFrameworkArmy{
    {GeneratorType::Drinker, GeneratorType::ScarletSword, GeneratorType::Zapstein,
     GeneratorType::WitchDoctor},
    {EnemyType::Berserker, EnemyType::HammerGuyBoss, EnemyType::Catapult, EnemyType::Pyromancer}};

template <class TArena>
void Populate(TArena& arena, const Army& army, const Field& field) {
    const auto& minions = army.minions;
    const auto& enemies = army.enemies;
    for (int i = 0; i < field.perSide; ++i) {
        const float row = static_cast<float>(i / field.columns) * 0.7f;
        arena.AddMinion(minions[i % 4], field.Column(i), -row, 20);
        arena.AddEnemy(enemies[i % 4], field.Column(i), 6.0f + row, 20);
    }
}

// Replaces the dead behind their own lines, one column further each time.
template <class TArena>
void TopUp(TArena& arena, Losses& losses, int& column, const Field& field) {
    const float depth = 0.7f * static_cast<float>(field.perSide / field.columns);
    for (GeneratorType t : losses.minions) arena.AddMinion(t, field.Column(column++), -depth, 20);
    for (EnemyType t : losses.enemies) arena.AddEnemy(t, field.Column(column++), 6 + depth, 20);
    losses = {};
}

template <class TArena>
void RunArena(benchmark::State& state, const Army& army, const Field& field = {}) {
    using dusk::engine::Engine;
    using namespace dusk::battle;
    dusk::engine::Log::SetEcho(false);
    auto arena = std::make_unique<TArena>(42);
    arena->enemySpawner->enemyCap = 2 * field.perSide;
    Losses losses;
    // Only the armies' own units are replaced: a brood of bloodlings and its golem come and go
    // on top of them.
    const auto inArmy = [&](auto type, const auto& types) {
        return std::find(std::begin(types), std::end(types), type) != std::end(types);
    };
    BattleUnitController<BattleMinion>::Died.AddLambda(
        [&](auto*, const UnitDeathArgs<BattleMinion>& a) {
            if (inArmy(a.UnitData->type, army.minions)) losses.minions.push_back(a.UnitData->type);
        });
    BattleUnitController<BattleEnemy>::Died.AddLambda(
        [&](auto*, const UnitDeathArgs<BattleEnemy>& a) {
            if (inArmy(a.UnitData->type, army.enemies)) losses.enemies.push_back(a.UnitData->type);
        });
    Populate(*arena, army, field);
    int column = 0;
    // Let the sides meet, so the figure is that of a packed front line.
    for (int i = 0; i < 200; ++i) {
        TopUp(*arena, losses, column, field);
        Engine::Get().Frame(1.0 / 60.0);
    }
    std::vector<double> frames;
    size_t replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        replaced += losses.minions.size() + losses.enemies.size();
        TopUp(*arena, losses, column, field);
        const auto full = static_cast<size_t>(field.perSide);
        if (arena->MinionsAlive() < full || arena->EnemiesAlive() < full) {
            state.SkipWithError("an army is not at full strength");
            break;  // a skipped run may not resume its timing
        }
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        Engine::Get().Frame(1.0 / 60.0);
        const auto t1 = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(frames.begin(), frames.end());
    double sum = 0;
    for (double f : frames) sum += f;
    state.counters["mean_ms"] = frames.empty() ? 0 : sum / static_cast<double>(frames.size());
    state.counters["p95_ms"] =
        frames.empty() ? 0
                       : frames[static_cast<size_t>(0.95 * static_cast<double>(frames.size() - 1))];
    state.counters["replaced"] = static_cast<double>(replaced);
    arena.reset();
    Engine::Get().Reset();
}
void BM_BattleArena100v100(benchmark::State& state) { RunArena<Arena>(state, kCommonArmy); }
BENCHMARK(BM_BattleArena100v100)->Unit(benchmark::kMillisecond)->Iterations(1500);

// The units whose ability lists hold an ultimate.
void BM_BattleArena100v100FrameworkAttacks(benchmark::State& state) {
    RunArena<Arena>(state, kFrameworkArmy);
}
BENCHMARK(BM_BattleArena100v100FrameworkAttacks)->Unit(benchmark::kMillisecond)->Iterations(1500);

// The common army at 100, 300 and 1,000 a side.
void BM_BattleArenaAtScale(benchmark::State& state) {
    Field field;
    field.perSide = static_cast<int>(state.range(0));
    field.columns = field.perSide == kPerSide
                        ? 10
                        : static_cast<int>(std::lround(10 * std::sqrt(field.perSide / 100.0)));
    RunArena<Arena>(state, kCommonArmy, field);
}
BENCHMARK(BM_BattleArenaAtScale)
    ->Unit(benchmark::kMillisecond)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
