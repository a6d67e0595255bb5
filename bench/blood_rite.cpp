// The blood rite screen in the running game: one redraw of a bought 225-milestone track with
// 60 stages cleared and milestones 1 to 10 collected, every item set and the list reordered
// (target: under 2 ms mean).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/GameRun.h"
#include "campaign/bloodrite/BloodRiteView.h"
#include "core/save/DataManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/input/InputScript.h"

namespace {

using namespace dusk::engine;

void BM_BloodRiteRedraw225(benchmark::State& state) {
    std::filesystem::path dir;
    if (!bench::StartAtHome(state, "blood_rite", dir)) return;
    SceneObject* screen = InputScript::FindPath("BloodRiteScreenK1");
    auto* view = screen ? screen->GetComponent<dusk::BloodRiteView>() : nullptr;
    if (!view) {
        state.SkipWithError("no blood rite screen");
        return;
    }
    screen->SetActive(true);
    auto collected = std::make_shared<std::vector<int32_t>>();
    for (int32_t n = 1; n <= 10; ++n) collected->push_back(n);
    const dusk::BloodRiteViewModel model{200, true, 60, 225, collected, 0};
    view->SetData(model);  // the items are made once
    Engine::Get().Frame(1.0 / 60);
    Application::seed.reset();
    for (auto _ : state) view->SetData(model);
    state.counters["items"] = static_cast<double>(view->list.size());
    dusk::DataManager::FlushSaves();
    Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BloodRiteRedraw225)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
