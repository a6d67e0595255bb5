/*
 * Measures the battle's frame cost at a constant unit count. Died handlers queue the type of each
 * fallen unit, and topUp puts the same types back before the next frame, in the 200 warm-up frames
 * as well as the timed ones. Frame times go into a list of their own, since a percentile needs the
 * single values and not just their total.
 */
#pragma once
// One frame of two full armies once their fronts have met: minions of `team` (in turn) against
// 100 enemies of `foes` (in turn). The dead are replaced between frames, outside the timing, so
// every measured frame holds the same units. Reports the mean and the 95th percentile frame cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <span>
#include <vector>

#include "engine/Log.h"
#include "tests/battle/Arena.h"

namespace dusk::bench {

// team and foes must not be empty: their sizes are divisors in the placement below.
inline void RunArmiesFrames(benchmark::State& state, int minions,
                            std::span<const GeneratorType> team, std::span<const EnemyType> foes) {
    using engine::Engine;
    using namespace battle;
    constexpr int kEnemies = 100;
    // Ten columns centred on 0: index 0 gives -4.5, 9 gives 4.5, 13 gives -1.5.
    const auto column = [](int i) { return -4.5f + static_cast<float>(i % 10); };
    engine::Log::SetEcho(false);
    auto arena = std::make_unique<test::Arena>(42);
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
    for (int i = 0; i < minions; ++i)
        arena->AddMinion(team[static_cast<size_t>(i) % team.size()], column(i),
                         -static_cast<float>(i / 10) * 0.7f, 20);
    for (int i = 0; i < kEnemies; ++i)
        arena->AddEnemy(foes[static_cast<size_t>(i) % foes.size()], column(i),
                        6.0f + static_cast<float>(i / 10) * 0.7f, 5);
    // Shared by both sides and not reset, so replacements keep spreading over the columns. New
    // enemies enter at 13, behind the last starting row at 6 + 9 * 0.7 = 12.3.
    int next = 0;
    const auto topUp = [&] {
        for (GeneratorType t : lostMinions) arena->AddMinion(t, column(next++), -7.0f, 20);
        for (EnemyType t : lostEnemies) arena->AddEnemy(t, column(next++), 13.0f, 5);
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
        // A missing unit would make the frame cheaper and the result too good, so it is reported
        // as an error.
        if (arena->MinionsAlive() != static_cast<size_t>(minions) ||
            arena->EnemiesAlive() != static_cast<size_t>(kEnemies))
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
    // With 200 frames the index is 0.95 * 199 = 189.05, cut to 189; with one frame it is 0.
    state.counters["p95_ms"] = frames.empty() ? 0 : frames[static_cast<size_t>(0.95 * (n - 1))];
    // Ended by hand while the lost lists still exist: they were declared after the arena, so at
    // the end of the scope they would go first, and the Died handlers refer to them.
    arena.reset();
    Engine::Get().Reset();
}

}  // namespace dusk::bench
