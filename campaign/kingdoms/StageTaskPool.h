#pragma once
// Where a kingdom's stage tasks run: all at once on the worker pool, with the continuation on
// the main thread once every task has finished. Tests give a pool that finishes on command.
#include <exception>
#include <functional>
#include <vector>

#include "campaign/kingdoms/Stage.h"

namespace dusk {

class StageTaskPool {
  public:
    using Job = std::function<Stage()>;
    // The stages in job order, or the first failure (then `stages` is empty).
    using Done = std::function<void(std::vector<Stage> stages, std::exception_ptr error)>;
    virtual ~StageTaskPool() = default;
    // Starts every job before any is awaited; `done` runs later on the main thread.
    virtual void Run(std::vector<Job> jobs, Done done) = 0;

    // The worker pool, unless a test has set another.
    static StageTaskPool& Current();
    // Null restores the worker pool; the caller keeps `pool` alive while it is set.
    static void Set(StageTaskPool* pool);
};

}  // namespace dusk
