#pragma once
// The main-thread queue, pumped at the start of every frame, and a small worker pool for the
// few jobs that leave the main thread (network time, JSON parsing, other long work). Results
// always come back on the main thread.
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/Routine.h"

namespace dusk::engine {

class MainThread {
  public:
    // Safe from any thread; runs on the main thread at the next frame's start.
    static void Post(std::function<void()> fn);
    static void Pump();
    static void Clear();
    static bool IsMainThread();
};

namespace detail {
void RunOnWorker(std::function<void()> job);

template <class T>
struct TaskState {
    std::mutex mutex;
    std::condition_variable cv;
    bool ready = false;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    std::vector<std::function<void()>> then;  // posted to the main thread when ready
};
}  // namespace detail

// The result of a worker job. Await it in a routine, poll IsDone(), or attach a continuation.
template <class T>
class Task {
  public:
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : s_(std::move(s)) {}

    bool valid() const { return static_cast<bool>(s_); }
    bool IsDone() const {
        if (!s_) return true;
        std::lock_guard lock(s_->mutex);
        return s_->ready;
    }
    // Blocks until done (at most `seconds` when positive); true when done.
    bool Wait(double seconds = -1) const {
        if (!s_) return true;
        std::unique_lock lock(s_->mutex);
        if (seconds < 0) {
            s_->cv.wait(lock, [&] { return s_->ready; });
            return true;
        }
        return s_->cv.wait_for(lock, std::chrono::duration<double>(seconds),
                               [&] { return s_->ready; });
    }
    // The value, or the job's exception; blocks when not done yet.
    decltype(auto) Get() const {
        Wait();
        if (s_->error) std::rethrow_exception(s_->error);
        if constexpr (!std::is_void_v<T>) return *s_->value;
    }
    // Runs `fn(task)` on the main thread once done.
    void Then(std::function<void(const Task&)> fn) const;

    // Routines: co_await task (waits frame by frame, then yields the value or throws).
    struct Awaiter {
        Task task;
        detail::WaitAwaiter wait;
        bool await_ready() const { return task.IsDone(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            wait.await_suspend(h);
        }
        decltype(auto) await_resume() const { return task.Get(); }
    };
    Awaiter operator co_await() const {
        Task copy = *this;
        return Awaiter{copy, Until([copy] { return copy.IsDone(); })};
    }

  private:
    std::shared_ptr<detail::TaskState<T>> s_;
};

class Workers {
  public:
    template <class F, class T = std::invoke_result_t<F>>
    static Task<T> Run(F&& job) {
        auto s = std::make_shared<detail::TaskState<T>>();
        detail::RunOnWorker([s, job = std::forward<F>(job)]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    job();
                } else {
                    auto v = job();
                    std::lock_guard lock(s->mutex);
                    s->value.emplace(std::move(v));
                }
            } catch (...) {
                std::lock_guard lock(s->mutex);
                s->error = std::current_exception();
            }
            std::vector<std::function<void()>> then;
            {
                std::lock_guard lock(s->mutex);
                s->ready = true;
                then.swap(s->then);
            }
            s->cv.notify_all();
            for (auto& fn : then) MainThread::Post(std::move(fn));
        });
        return Task<T>(s);
    }
    static size_t ThreadCount();
};

template <class T>
void Task<T>::Then(std::function<void(const Task&)> fn) const {
    if (!s_) return;
    Task copy = *this;
    std::function<void()> post = [copy, fn = std::move(fn)] { fn(copy); };
    {
        std::lock_guard lock(s_->mutex);
        if (!s_->ready) {
            s_->then.push_back(std::move(post));
            return;
        }
    }
    MainThread::Post(std::move(post));
}

}  // namespace dusk::engine
