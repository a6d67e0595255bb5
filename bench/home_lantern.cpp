// One frame of the home screen with the reliquary window open, so the lantern, the income
// boost's panel and the two tracks all refresh their texts from network time each frame; a
// charge is running. Target: under 0.5 ms per frame (mean; the 95th percentile is reported).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "bench/GameRun.h"
#include "core/save/DataManager.h"
#include "economy/IncomeBoostController.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"

namespace {

using namespace dusk::engine;

void BM_HomeLanternWindowFrame(benchmark::State& state) {
    std::filesystem::path dir;
    if (!bench::StartAtHome(state, "lantern", dir)) return;
    SceneObject* entry =
        InputScript::FindPath("HomeCanvas/Pages/Content/CampaignPage/ReliquaryButton");
    auto* button = entry ? entry->GetComponent<ui::Button>() : nullptr;
    auto* boost = dusk::IncomeBoostController::Instance();
    if (!button || !boost) {
        state.SkipWithError("no reliquary entry or income boost");
        return;
    }
    button->Submit();
    boost->IncreaseStep();
    for (int i = 0; i < 60; ++i) Engine::Get().Frame(1.0 / 60);
    dusk::DataManager::FlushSaves();
    Application::seed.reset();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Get().Frame(1.0 / 60);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HomeLanternWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
