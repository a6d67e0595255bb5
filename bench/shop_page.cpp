// One frame of the home screen with the shop page open: the day's deals with their countdown
// and refresh label, the value packs and the store entries' price labels refresh every frame.
// Target: under 0.5 ms per frame (mean; the 95th percentile is reported).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/GameRun.h"
#include "core/save/DataManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Toggle.h"
#include "shop/ShopView.h"

namespace {

using namespace dusk::engine;

void BM_ShopPageFrame(benchmark::State& state) {
    std::filesystem::path dir;
    if (!bench::StartAtHome(state, "shop", dir)) return;
    dusk::ShopView* shop = dusk::ShopView::Instance();
    if (!shop || !shop->ShopToggle) {
        state.SkipWithError("no shop page");
        return;
    }
    shop->ShopToggle->SetIsOn(true);
    for (int i = 0; i < 120 && !shop->Initialized; ++i) Engine::Get().Frame(1.0 / 60);
    if (!shop->Initialized) {
        state.SkipWithError("the shop never drew its deals");
        return;
    }
    for (int i = 0; i < 60; ++i) Engine::Get().Frame(1.0 / 60);
    dusk::DataManager::FlushSaves();
    Application::seed.reset();
    bench::TimeFrames(state);
    Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ShopPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
