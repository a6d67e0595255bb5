// Populating the first kingdom's 45 authored stages with the authored enemies: the part on the
// main thread (copying the inputs and starting the tasks), and the whole build with every task
// on the worker pool until the last one is done. Targets: 0.5 ms and 10 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/StageTaskPool.h"
#include "engine/Dispatch.h"
#include "engine/Log.h"

namespace {

using namespace dusk;

// Keeps the jobs unrun: only the starting of a population is measured.
class StartOnlyPool : public StageTaskPool {
  public:
    void Run(std::vector<Job> jobs, Done done) override {
        benchmark::DoNotOptimize(jobs.data());
        pending = std::move(done);
    }
    Done pending;
};

// Runs every job on the workers at once and blocks until all are done.
class BlockingWorkerPool : public StageTaskPool {
  public:
    void Run(std::vector<Job> jobs, Done done) override {
        std::vector<engine::Task<Stage>> tasks;
        tasks.reserve(jobs.size());
        for (Job& job : jobs) tasks.push_back(engine::Workers::Run(std::move(job)));
        std::vector<Stage> stages;
        stages.reserve(tasks.size());
        for (auto& t : tasks) stages.push_back(t.Get());
        done(std::move(stages), nullptr);
    }
};

template <class Pool>
void Populate(benchmark::State& state) {
    engine::Log::SetEcho(false);
    CampaignManager* m = CampaignManager::Instance();
    if (!m) {
        state.SkipWithError("no campaign asset");
        return;
    }
    Pool pool;
    StageTaskPool::Set(&pool);
    Kingdom& kingdom = CampaignManager::GetKingdom(0);
    for (auto _ : state) {
        kingdom.Populate(*m);
        if constexpr (std::is_same_v<Pool, StartOnlyPool>) {
            state.PauseTiming();
            pool.pending({}, nullptr);  // returns the counter; nothing is applied
            state.ResumeTiming();
        }
    }
    if (std::is_same_v<Pool, BlockingWorkerPool> && kingdom.stages.size() != 45)
        state.SkipWithError("the kingdom was not populated");
    StageTaskPool::Set(nullptr);
    engine::MainThread::Clear();
}

void BM_PopulateMainThread(benchmark::State& state) { Populate<StartOnlyPool>(state); }
void BM_PopulateInAll(benchmark::State& state) { Populate<BlockingWorkerPool>(state); }
BENCHMARK(BM_PopulateMainThread)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PopulateInAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
