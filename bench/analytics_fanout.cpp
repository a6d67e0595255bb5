// One hub report fanned out to the four analytics back ends on the game's "Analytics" object and
// their sinks (the local services' JSON lines, the back end's player events): the goal is under
// 10 us a report.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "online/AnalyticsManager.h"
#include "online/AppsFlyerAnalyticsManager.h"
#include "online/AppsFlyerWrapper.h"
#include "online/EngineAnalyticsManager.h"
#include "online/GameAnalyticsManager.h"
#include "online/PlayFabAnalyticsManager.h"
#include "platform/backend/EmbeddedBackend.h"
#include "tests/support/FixedRemoteConfig.h"

namespace {

using namespace dusk;

// A folder of this process's own: two runs at once (two build trees) must not empty each other's.
const std::filesystem::path& Dir() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("dusk_bench_analytics_fanout_" + std::to_string(::getpid()));
    return dir;
}

// The game's "Analytics" object with its four back ends, on a fresh data folder and back end
// with a logged-in player, so the player events are stored.
void StartBackEnds() {
    engine::Engine::Get().Reset();
    std::filesystem::remove_all(Dir());
    engine::Application::dataDirOverride = Dir().string();
    platform::GameBackend::Install(std::make_shared<platform::EmbeddedBackend>(Dir() / "Backend"));
    platform::GameBackend::Instance().LoginWithDevice({"bench-device-0001", "bench", "linux"}, {});
    test::FixedRemoteConfig::Use(
        R"({"GameAnalytics": {"enabled": true}, "AppsFlyer": {"android": {"devKey": "k"}}})");
    engine::Scenes::Register(0, "Bench", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Analytics");
    o.AddComponent<idle_analytics::AnalyticsManager>();
    o.AddComponent<idle_analytics::PlayFabAnalyticsManager>();
    o.AddComponent<idle_analytics::EngineAnalyticsManager>();
    o.AddComponent<idle_analytics::GameAnalyticsManager>();
    o.AddComponent<idle_analytics::AppsFlyerWrapper>();
    o.AddComponent<idle_analytics::AppsFlyerAnalyticsManager>();
    engine::Engine::Get().Frame(1.0 / 60.0);
}

void StopBackEnds() {
    engine::Engine::Get().Reset();
    engine::Application::dataDirOverride.clear();
    std::filesystem::remove_all(Dir());
}

// An ad report: the engine, design and attribution services write it, the player events skip
// it.
void BM_HubReportToEveryBackEnd(benchmark::State& state) {
    StartBackEnds();
    const std::string placement = "2x Income";
    for (auto _ : state) AnalyticsManager::BeginRewardedAd(placement);
    StopBackEnds();
}
BENCHMARK(BM_HubReportToEveryBackEnd)->Unit(benchmark::kMicrosecond);

// A stage report: stored as a player event; the back end's answers are taken by a frame now and
// then, out of the timing.
void BM_HubStageReportToEveryBackEnd(benchmark::State& state) {
    StartBackEnds();
    int n = 0;
    for (auto _ : state) {
        AnalyticsManager::LevelStarted(4, 1, 0);
        if (++n % 256 == 0) {
            state.PauseTiming();
            engine::Engine::Get().Frame(1.0 / 60.0);
            state.ResumeTiming();
        }
    }
    StopBackEnds();
}
BENCHMARK(BM_HubStageReportToEveryBackEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
