// The quests in the running game: an enemy killed while both quest lists count kills (target:
// under 2 µs mean), and one headless frame with the quests popup open on its achievements tab,
// every badge counting (target: under 0.5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/GameRun.h"
#include "core/events/EventManager.h"
#include "core/save/DataManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "liveops/QuestManager.h"

namespace {

using namespace dusk::engine;

constexpr const char* kPopup = "HomeCanvas/HomePopups/QuestsPopup/Window";

void Finish(const std::filesystem::path& dir) {
    dusk::DataManager::FlushSaves();
    Engine::Get().Reset();
    std::filesystem::remove_all(dir);
}

void BM_EnemyKilledBothLists(benchmark::State& state) {
    std::filesystem::path dir;
    if (!bench::StartAtHome(state, "quest_event", dir)) return;
    Application::seed.reset();
    for (auto _ : state) dusk::EventManager::ON_ENEMY_KILLED_ANY();
    state.counters["daily"] = dusk::quest::QuestManager::Daily().quests.size();
    state.counters["weekly"] = dusk::quest::QuestManager::Weekly().quests.size();
    Finish(dir);
}
BENCHMARK(BM_EnemyKilledBothLists)->Unit(benchmark::kMicrosecond);

void BM_AchievementsTabFrame(benchmark::State& state) {
    std::filesystem::path dir;
    if (!bench::StartAtHome(state, "quest_tab", dir)) return;
    SceneObject* window = InputScript::FindPath(kPopup);
    if (!window) {
        state.SkipWithError("no quests popup");
        return;
    }
    window->SetActive(true);
    SceneObject* tab = InputScript::FindPath(std::string(kPopup) + "/Area/AchievementsTab");
    if (auto* button = tab ? tab->GetComponent<ui::Button>() : nullptr) button->onClick.Raise();
    // The list fills one entry a frame.
    for (int i = 0; i < 200; ++i) Engine::Get().Frame(1.0 / 60);
    dusk::DataManager::FlushSaves();
    Application::seed.reset();
    for (auto _ : state) Engine::Get().Frame(1.0 / 60);
    state.counters["groups"] = dusk::quest::QuestManager::Achievements().groups.size();
    Finish(dir);
}
BENCHMARK(BM_AchievementsTabFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
