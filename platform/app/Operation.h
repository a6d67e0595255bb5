#pragma once
// The result of a platform request (a fetch, an initialisation, a review flow). It completes on
// the main thread at the start of a later frame, never inside the call that started it, so a
// caller can always subscribe or start waiting first.
//
//   platform::Operation<Config> op = platform::RunOnWorker([path] { return ReadConfig(path); });
//   op.Then([](const auto& done) { if (!done.Failed()) Use(done.Get()); });
//   co_await op;  // in a routine: waits frame by frame, then yields the value or throws
//
// Work done on a worker thread is handed over at the first frame start after it finished. Seeded
// runs (engine::Application::IsDeterministic) hand it over at the very next frame start, waiting
// for the worker if need be, so a replay sees every result on the same frame.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Dispatch.h"
#include "engine/Routine.h"

namespace dusk::platform {

// Thrown by Operation::Get when the request failed.
class OperationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace detail {
template <class T>
struct OperationState {
    bool done = false;
    bool failed = false;
    std::string error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::vector<std::function<void()>> then;
};

// Calls `attempt(wait)` at each frame start after the current one until it returns true; with
// `wait` set (seeded runs) it must finish the request in that call.
void DeliverAtFrameStart(std::function<bool(bool wait)> attempt);
}  // namespace detail

template <class T = void>
class Operation {
  public:
    // A pending operation; whoever made it calls Complete or Fail (main thread only).
    static Operation Pending() { return Operation(std::make_shared<detail::OperationState<T>>()); }

    Operation() = default;
    bool valid() const { return static_cast<bool>(s_); }
    bool IsDone() const { return !s_ || s_->done; }
    bool Failed() const { return s_ && s_->failed; }
    const std::string& Error() const {
        static const std::string none;
        return s_ ? s_->error : none;
    }
    // The value; throws OperationError when the request failed and std::logic_error before it
    // is done.
    decltype(auto) Get() const {
        if (!s_ || !s_->done) throw std::logic_error("operation not done");
        if (s_->failed) throw OperationError(s_->error);
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*s_->value);
    }
    // Runs `fn(*this)` once the operation is done (at once when it already is). Main thread.
    void Then(std::function<void(const Operation&)> fn) const {
        if (!s_) return;
        if (s_->done) {
            fn(*this);
            return;
        }
        s_->then.push_back([copy = *this, fn = std::move(fn)] { fn(copy); });
    }

    template <class U = T>
    requires(!std::is_void_v<U>) void Complete(U value) const {
        s_->value.emplace(std::move(value));
        Finish();
    }
    template <class U = T>
    requires std::is_void_v<U>
    void Complete() const { Finish(); }
    void Fail(std::string error) const {
        s_->failed = true;
        s_->error = std::move(error);
        Finish();
    }

    // Routines: co_await op waits frame by frame, then yields Get().
    struct Awaiter {
        Operation op;
        engine::detail::WaitAwaiter wait;
        bool await_ready() const { return op.IsDone(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            wait.await_suspend(h);
        }
        decltype(auto) await_resume() const { return op.Get(); }
    };
    Awaiter operator co_await() const {
        Operation copy = *this;
        return Awaiter{copy, engine::Until([copy] { return copy.IsDone(); })};
    }

  private:
    explicit Operation(std::shared_ptr<detail::OperationState<T>> s) : s_(std::move(s)) {}
    void Finish() const {
        if (s_->done) throw std::logic_error("operation completed twice");
        s_->done = true;
        auto then = std::move(s_->then);
        s_->then.clear();
        for (auto& fn : then) fn();
    }
    std::shared_ptr<detail::OperationState<T>> s_;
};

// Runs `job` on a worker thread; the operation completes with its result, or fails with the
// message of what it threw.
template <class F, class R = std::invoke_result_t<F>>
Operation<R> RunOnWorker(F&& job) {
    engine::Task<R> task = engine::Workers::Run(std::forward<F>(job));
    Operation<R> op = Operation<R>::Pending();
    detail::DeliverAtFrameStart([task, op](bool wait) {
        if (wait) task.Wait();
        if (!task.IsDone()) return false;
        try {
            if constexpr (std::is_void_v<R>) {
                task.Get();
                op.Complete();
            } else {
                op.Complete(std::move(task.Get()));
            }
        } catch (const std::exception& e) {
            if (!op.IsDone())
                op.Fail(e.what());
            else
                throw;  // a continuation failed, not the job
        }
        return true;
    });
    return op;
}

// Completes with `value` at the next frame start: a request that needs no real work.
template <class T>
Operation<T> CompleteNextFrame(T value) {
    Operation<T> op = Operation<T>::Pending();
    detail::DeliverAtFrameStart([op, v = std::move(value)](bool) mutable {
        op.Complete(std::move(v));
        return true;
    });
    return op;
}
Operation<> CompleteNextFrame();

// Fails with `error` at the next frame start.
template <class T = void>
Operation<T> FailNextFrame(std::string error) {
    Operation<T> op = Operation<T>::Pending();
    detail::DeliverAtFrameStart([op, e = std::move(error)](bool) mutable {
        op.Fail(std::move(e));
        return true;
    });
    return op;
}

}  // namespace dusk::platform
