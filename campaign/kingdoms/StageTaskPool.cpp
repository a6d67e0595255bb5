#include "campaign/kingdoms/StageTaskPool.h"

#include <memory>

#include "engine/Reset.h"
#include "platform/app/Operation.h"

namespace dusk {

namespace {
class WorkerStagePool final : public StageTaskPool {
  public:
    // Each result is handed to the main thread at a frame start (in seeded runs at the next
    // one, so a replay applies the stages on the same frame).
    void Run(std::vector<Job> jobs, Done done) override {
        struct Pending {
            std::vector<platform::Operation<Stage>> tasks;
            size_t left = 0;
            Done done;
        };
        auto pending = std::make_shared<Pending>();
        pending->left = jobs.size();
        pending->done = std::move(done);
        if (jobs.empty()) {
            platform::CompleteNextFrame().Then(
                [pending](const auto&) { pending->done({}, nullptr); });
            return;
        }
        for (Job& job : jobs) pending->tasks.push_back(platform::RunOnWorker(std::move(job)));
        // Each continuation runs on the main thread, so the count needs no lock.
        for (const auto& task : pending->tasks) {
            task.Then([pending](const auto&) {
                if (--pending->left != 0) return;
                std::vector<Stage> stages;
                try {
                    for (const auto& t : pending->tasks) stages.push_back(t.Get());
                } catch (...) {
                    pending->done({}, std::current_exception());
                    return;
                }
                pending->done(std::move(stages), nullptr);
            });
        }
    }
};

StageTaskPool*& Override() {
    static engine::ProcessValue<StageTaskPool*> pool;
    return *pool;
}
}  // namespace

StageTaskPool& StageTaskPool::Current() {
    static WorkerStagePool workers;
    StageTaskPool* set = Override();
    return set ? *set : workers;
}

void StageTaskPool::Set(StageTaskPool* pool) { Override() = pool; }

}  // namespace dusk
