/*
 * Moves work off the main thread and brings its results back. A job goes into the pool's deque, a
 * worker takes it from the front, and what the job posts lands in the main queue, which Pump
 * empties in one go. The queue and the pool are function-local statics made on first use, and each
 * guards its data with its own mutex.
 */
#include "engine/Dispatch.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/detail/EngineImpl.h"

namespace dusk::engine {

namespace {
// Set during static initialization, so it holds the thread that starts the program, the one that
// goes on to run main.
const std::thread::id g_mainThread = std::this_thread::get_id();

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
};
Queue& MainQueue() {
    static Queue q;
    return q;
}

class Pool {
  public:
    Pool() {
        // Jobs still queued at exit run in the destructor and post their results: the queue
        // must be made first so that it is destroyed after the pool.
        MainQueue();
        unsigned n = std::thread::hardware_concurrency();
        // hardware_concurrency returns 0 when the count is unknown, and two threads are used then.
        // Otherwise a machine with 16 hardware threads gets 4 and one with 3 gets 3.
        n = n == 0 ? 2 : std::min(n, 4u);
        for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { Loop(); });
        made_ = this;
    }
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        cv_.notify_all();
        for (auto& t : threads_) t.join();
    }
    void Add(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        cv_.notify_one();
    }
    size_t size() const { return threads_.size(); }
    // Blocks until no job is queued or running, at most `limit`; false when some still are.
    bool WaitIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, limit, [&] { return jobs_.empty() && running_ == 0; });
    }
    // The pool if it was made, without making it.
    static Pool* IfMade() { return made_.load(); }

  private:
    void Loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                cv_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
                // An empty deque here means the pool is stopping, so workers finish what is queued
                // before they exit.
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
                // Counted under the same lock as the pop, so WaitIdle cannot see an empty deque
                // while a taken job is still uncounted.
                ++running_;
            }
            job();
            job = nullptr;  // what the job holds goes before it counts as done
            std::lock_guard lock(mutex_);
            if (--running_ == 0 && jobs_.empty()) idle_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable cv_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t running_ = 0;
    bool stopping_ = false;
    static inline std::atomic<Pool*> made_{nullptr};
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}
}  // namespace

void MainThread::Post(std::function<void()> fn) {
    auto& q = MainQueue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(fn));
}

void MainThread::Pump() {
    std::vector<std::function<void()>> items;
    {
        auto& q = MainQueue();
        std::lock_guard lock(q.mutex);
        // The swap frees the lock before the jobs run, so a job may itself call Post without
        // deadlock; what it posts waits for the next Pump.
        items.swap(q.items);
    }
    for (auto& fn : items) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("engine: main-thread job failed: {}", e.what());
            CaughtErrors::Report(nullptr, "main-thread job");
        }
    }
}

void MainThread::Clear() {
    auto& q = MainQueue();
    std::lock_guard lock(q.mutex);
    q.items.clear();
}

bool MainThread::IsMainThread() { return std::this_thread::get_id() == g_mainThread; }

void detail::RunOnWorker(std::function<void()> job) { ThePool().Add(std::move(job)); }

size_t Workers::ThreadCount() { return ThePool().size(); }

void detail::FinishWorkerJobs() {
    constexpr std::chrono::seconds kLimit{5};
    // Going through IfMade keeps a reset from starting threads only to find them idle.
    Pool* pool = Pool::IfMade();
    if (pool && !pool->WaitIdle(kLimit))
        Log::Warning("engine: worker jobs still running after {} s", kLimit.count());
}

}  // namespace dusk::engine
