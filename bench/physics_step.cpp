// One frame of a 400-body battle (200 per side) at the fixed 0.02 s step: walkers set their
// velocity each step, the world steps and reports contacts, and every body searches its reach
// once every 8 frames.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "tests/engine/physics_crowd.h"

namespace {

using namespace dusk::engine;

void BM_PhysicsStep400(benchmark::State& state) {
    Log::SetEcho(false);
    Engine::Get().Reset();
    dusk::test::Crowd crowd;
    Scenes::Register(0, "crowd", [](Scene&) {});
    Scenes::Load(0);
    dusk::test::BuildCrowd(crowd, *Scenes::Active(), 200, 7, 8);
    // Let the sides meet, so the figure includes a packed front line.
    for (int i = 0; i < 150; ++i) Engine::Get().Frame(0.02);
    int frames = 0;
    for (auto _ : state) {
        Engine::Get().Frame(0.02);
        if (++frames == 400) {
            // Keep the scene in its crowded phase: start over from the meeting point.
            state.PauseTiming();
            Engine::Get().Reset();
            crowd = {};
            Scenes::Register(0, "crowd", [](Scene&) {});
            Scenes::Load(0);
            dusk::test::BuildCrowd(crowd, *Scenes::Active(), 200, 7, 8);
            for (int i = 0; i < 150; ++i) Engine::Get().Frame(0.02);
            frames = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(crowd.digest);
    Engine::Get().Reset();
}
BENCHMARK(BM_PhysicsStep400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
