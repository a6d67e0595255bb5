// One hub report fanned out to the analytics back ends on the game's "Analytics" object and
// written by their local services as JSON lines: the goal is under 10 us a report.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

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
#include "tests/support/FixedRemoteConfig.h"

namespace {

using namespace dusk;

void BM_HubReportToEveryBackEnd(benchmark::State& state) {
    engine::Engine::Get().Reset();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "dusk_bench_analytics_fanout";
    std::filesystem::remove_all(dir);
    engine::Application::dataDirOverride = dir.string();
    test::FixedRemoteConfig::Use(
        R"({"GameAnalytics": {"enabled": true}, "AppsFlyer": {"android": {"devKey": "k"}}})");
    engine::Scenes::Register(0, "Bench", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Analytics");
    o.AddComponent<idle_analytics::AnalyticsManager>();
    o.AddComponent<idle_analytics::EngineAnalyticsManager>();
    o.AddComponent<idle_analytics::GameAnalyticsManager>();
    o.AddComponent<idle_analytics::AppsFlyerWrapper>();
    o.AddComponent<idle_analytics::AppsFlyerAnalyticsManager>();
    engine::Engine::Get().Frame(1.0 / 60.0);
    const std::string placement = "2x Income";
    for (auto _ : state) AnalyticsManager::BeginRewardedAd(placement);
    engine::Engine::Get().Reset();
    engine::Application::dataDirOverride.clear();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HubReportToEveryBackEnd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
