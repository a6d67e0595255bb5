// The battle pass in the running game: an enemy killed while a season runs, so the pass adds
// its experience point, saves and checks for a tier, beside the quest lists that count kills
// too (target: under 2 µs mean).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench/GameRun.h"
#include "core/events/EventManager.h"
#include "core/save/DataManager.h"
#include "core/time/DateTimeManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "shop/BattlePassManager.h"

namespace {

using namespace dusk::engine;
using dusk::battle_pass::BattlePassManager;

void BM_EnemyKilledWithThePass(benchmark::State& state) {
    std::filesystem::path dir;
    if (!bench::StartAtHome(state, "battle_pass", dir)) return;
    // A day inside one of the authored seasons, whatever the machine's date.
    auto* clock = Engine::FindObjectOfType<dusk::DateTimeManager>(true);
    if (!clock) {
        state.SkipWithError("no clock");
        return;
    }
    using namespace std::chrono;
    clock->SetTime(dusk::DateTimeManager::ToTicks(sys_days(2027y / January / 15) + hours(12)));
    if (!BattlePassManager::Season()) {
        state.SkipWithError("no season running");
        return;
    }
    Application::seed.reset();
    for (auto _ : state) dusk::EventManager::ON_ENEMY_KILLED_ANY();
    state.counters["tier"] = BattlePassManager::CurrentTier();
    state.counters["exp"] = BattlePassManager::CurrentExp();
    dusk::DataManager::FlushSaves();
    Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EnemyKilledWithThePass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
