// The pile's view model with the authored curves of both kingdoms open: each call accrues the
// time since the last one over seven currencies and queues the record, as a tap does.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "core/save/DataManager.h"
#include "core/time/DateTimeManager.h"
#include "economy/IncomeSystem.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"

namespace {

void BM_IncomeViewModel(benchmark::State& state) {
    using namespace dusk;
    engine::Log::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("dusk_bench_income_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Application::dataDirOverride = dir.string();
    engine::Scenes::Register(0, "Empty", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    engine::Engine::Get().Frame(1.0 / 60.0);
    DateTimeManager::SetNtpServer("127.0.0.1", 9);
    auto& clock = engine::Scenes::Active()->CreateObject("Time").AddComponent<DateTimeManager>();
    clock.SetTime(DateTimeManager::ToTicks(DateTimeManager::UtcNow()));
    IncomeSystem& income = *IncomeSystem::Instance();
    DataManager::Instance()->Load();
    for (int k = 0; k < 2; ++k)
        CampaignManager::Get().SetProgress(k, StageDifficulty::Nightmare, 30);
    int64_t ticks = DateTimeManager::ToTicks(DateTimeManager::UtcNow());
    for (auto _ : state) {
        ticks += 10'000'000LL * 10;  // the view's ten seconds between updates
        clock.SetTime(ticks);
        // An hour since the last collection, so the cap never stops the accrual.
        income.RuntimeData().lastCollectedAt =
            IncomeRuntimeData::ToStored(DateTimeManager::FromTicks(ticks - 36'000'000'000LL));
        benchmark::DoNotOptimize(income.ViewModel());
    }
    if (income.RuntimeData().maxed) state.SkipWithError("the stash reached its cap");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IncomeViewModel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
