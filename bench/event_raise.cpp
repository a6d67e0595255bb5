// Raising a game event: with no listener (the common case for most events) it should cost a
// single list read; with listeners, the handler calls.
#include <benchmark/benchmark.h>

#include "core/events/EventManager.h"
#include "engine/Engine.h"

using dusk::EventManager;
using dusk::EventSender;

namespace {

void BM_RaiseWithoutListeners(benchmark::State& state) {
    dusk::engine::Engine::Get().Reset();
    for (auto _ : state) EventManager::ON_STAGE_ENTERED(3);
}
BENCHMARK(BM_RaiseWithoutListeners);

void BM_RaiseWithListeners(benchmark::State& state) {
    dusk::engine::Engine::Get().Reset();
    int64_t calls = 0;
    for (int i = 0; i < state.range(0); ++i)
        EventManager::STAGE_ENTERED.AddLambda([&](const EventSender&, int) { ++calls; });
    for (auto _ : state) EventManager::ON_STAGE_ENTERED(3);
    benchmark::DoNotOptimize(calls);
    dusk::engine::Engine::Get().Reset();
}
BENCHMARK(BM_RaiseWithListeners)->Arg(1)->Arg(8);

}  // namespace

BENCHMARK_MAIN();
