// One frame of the engine with 10,000 ticking behaviours, and with 10,000 suspended routines.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"

using namespace dusk::engine;

namespace {

struct Ticker : Behaviour {
    int n = 0;
    void OnTick() override { ++n; }
};

struct Waiter : Behaviour {
    bool everyFrame = false;
    void OnStart() override {
        StartRoutine([](bool each) -> Routine<> {
            for (;;) {
                if (each)
                    co_await NextFrame();
                else
                    co_await Seconds(1e9);
            }
        }(everyFrame));
    }
};

void Setup() {
    Log::SetEcho(false);
    Engine::Get().Reset();
    Scenes::Register(0, "Bench", [](Scene&) {});
    Scenes::Load(0);
}

void BM_Frame_10kTicking(benchmark::State& state) {
    Setup();
    Scene& s = *Scenes::Active();
    for (int i = 0; i < 10000; ++i) s.CreateObject("t").AddComponent<Ticker>();
    Engine::Get().Frame(1.0 / 60);
    for (auto _ : state) Engine::Get().Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::Get().Reset();
}
BENCHMARK(BM_Frame_10kTicking)->Unit(benchmark::kMicrosecond);

void BM_Frame_10kSuspendedRoutines(benchmark::State& state) {
    Setup();
    Scene& s = *Scenes::Active();
    bool each = state.range(0) != 0;
    for (int i = 0; i < 10000; ++i) s.CreateObject("w").AddComponent<Waiter>().everyFrame = each;
    Engine::Get().Frame(1.0 / 60);
    for (auto _ : state) Engine::Get().Frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::Get().Reset();
}
// 0: waiting on a long timer; 1: resumed every frame.
BENCHMARK(BM_Frame_10kSuspendedRoutines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
