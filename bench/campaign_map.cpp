// The campaign map in the running game: one frame of the Campaign tab while the current
// kingdom's 45-stage map scrolls (mean and p95; target 0.5 ms), and the map's layout of its
// 45 stages and their chests (target 1 ms). Headless, from the boot scene on a data folder of
// its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "bench/GameRun.h"
#include "campaign/CampaignManager.h"
#include "campaign/map/MapController.h"
#include "core/save/DataManager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "ui/GUIManager.h"

namespace {

using namespace dusk::engine;
using dusk::MapController;

constexpr int kCampaignTab = 2;

// The shown map of the current kingdom, or null.
MapController* ShownMap() {
    for (SceneObject* root : Scenes::Active()->roots())
        for (MapController* map : root->GetComponentsInChildren<MapController>())
            if (map->object().activeInTree()) return map;
    return nullptr;
}

// The game on its Campaign tab with the map laid out; null when it never got there.
MapController* OpenCampaign(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    bench::StartGame(dir);
    if (!bench::RunToMainScene()) return nullptr;
    for (int i = 0; i < 60; ++i) Engine::Get().Frame(1.0 / 60);
    dusk::GUIManager* gui = dusk::GUIManager::Instance();
    if (!gui || gui->MenuToggles.size() <= kCampaignTab) return nullptr;
    gui->MenuToggles[kCampaignTab]->SetIsOn(true);
    for (int i = 0; i < 60; ++i) Engine::Get().Frame(1.0 / 60);
    // No save write is timed: the start's saves are on disk, later ones go to the writer thread.
    dusk::DataManager::FlushSaves();
    Application::seed.reset();
    return ShownMap();
}

void Close(const std::filesystem::path& dir) {
    Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}

void BM_CampaignMapScrollFrame(benchmark::State& state) {
    const std::filesystem::path dir = bench::BenchFolder("campaign_map_scroll");
    MapController* map = OpenCampaign(dir);
    if (!map || !map->scrollRect.get()) {
        state.SkipWithError("the campaign map never showed");
        return;
    }
    ui::ScrollView& scroll = *map->scrollRect;
    std::vector<double> frames;
    double t = 0;
    for (auto _ : state) {
        // Bottom to top and back over about four seconds.
        t += 1.0 / 60;
        scroll.SetVerticalNormalizedPosition(static_cast<float>(0.5 - 0.5 * std::cos(t * 1.5)));
        const auto start = std::chrono::steady_clock::now();
        Engine::Get().Frame(1.0 / 60);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frames.push_back(took.count());
    }
    if (!frames.empty()) {
        const size_t at = frames.size() * 95 / 100;
        std::nth_element(frames.begin(), frames.begin() + static_cast<std::ptrdiff_t>(at),
                         frames.end());
        state.counters["p95_us"] = frames[at] * 1e6;
    }
    Close(dir);
}
BENCHMARK(BM_CampaignMapScrollFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CampaignMapOnDataChanged(benchmark::State& state) {
    const std::filesystem::path dir = bench::BenchFolder("campaign_map_layout");
    MapController* map = OpenCampaign(dir);
    if (!map) {
        state.SkipWithError("the campaign map never showed");
        return;
    }
    state.counters["stages"] = static_cast<double>(map->battleStages.size());
    for (auto _ : state) map->OnDataChanged();
    Close(dir);
}
BENCHMARK(BM_CampaignMapOnDataChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
