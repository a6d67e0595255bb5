#pragma once
// Routines: C++20 coroutines started on a behaviour that resume on later frames.
//
//   Routine<> Blink(float period) {
//       for (;;) { Toggle(); co_await Seconds(period); }
//   }
//   StartRoutine(Blink(0.5f));
//
// A routine runs synchronously up to its first suspension. It stops when its behaviour's object
// is deactivated or destroyed (not when only the behaviour is disabled). An exception ends only
// that routine: its locals are destroyed and the error is logged.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace dusk::engine {

class Behaviour;

namespace detail {

enum class WaitKind : uint8_t {
    None,         // running, or just started
    NextFrame,    // the routine phase of a later frame
    ScaledUntil,  // game time reached
    RealUntil,    // real time reached
    Predicate,    // checked once a frame in the routine phase
    EndOfFrame,   // the end-of-frame phase
    PhysicsStep,  // after the next physics step
    Join,         // another routine ended
};

struct RoutineState;

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    RoutineState* state = nullptr;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

// Transfers control to the awaiting routine when a nested routine ends.
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept;
    void await_resume() noexcept {}
};

// Sets what the routine waits for; the scheduler resumes it when that happens.
void SetWait(RoutineState* s, WaitKind kind, double until = 0, std::function<bool()> pred = {},
             std::shared_ptr<RoutineState> join = {});
void SetLeaf(RoutineState* s, std::coroutine_handle<> leaf);
RoutineState* CurrentState();

}  // namespace detail

template <class T = void>
class Routine;

namespace detail {
template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Routine<T> get_return_object();
    FinalAwaiter final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct Promise<void> : PromiseBase {
    Routine<void> get_return_object();
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
};
}  // namespace detail

template <class T>
class [[nodiscard]] Routine {
  public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it as a nested routine to its end; the result is its value.
    struct Awaiter {
        Handle h;
        bool await_ready() const noexcept { return !h || h.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) {
            h.promise().continuation = outer;
            h.promise().state = outer.promise().state;
            detail::SetLeaf(h.promise().state, h);
            return h;
        }
        T await_resume() {
            if (!h) throw std::logic_error("awaited an empty routine");
            if (h.promise().error) std::rethrow_exception(h.promise().error);
            if constexpr (!std::is_void_v<T>) return std::move(*h.promise().value);
        }
    };
    Awaiter operator co_await() && { return Awaiter{h_}; }

  private:
    Handle h_;
};

namespace detail {
template <class T>
Routine<T> Promise<T>::get_return_object() {
    return Routine<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Routine<void> Promise<void>::get_return_object() {
    return Routine<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
template <class P>
std::coroutine_handle<> FinalAwaiter::await_suspend(std::coroutine_handle<P> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        SetLeaf(p.state, p.continuation);
        return p.continuation;
    }
    return std::noop_coroutine();
}

// Base of the wait awaitables below.
struct WaitAwaiter {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    std::function<bool()> pred;
    std::shared_ptr<RoutineState> join;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        SetWait(h.promise().state, kind, until, std::move(pred), std::move(join));
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Handle to a started routine; it does not keep the routine alive.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& o) const {
        return !state_.owner_before(o.state_) && !o.state_.owner_before(state_);
    }
    std::shared_ptr<detail::RoutineState> lock() const { return state_.lock(); }

    // Awaiting a handle waits until that routine ends (or is stopped).
    detail::WaitAwaiter operator co_await() const;

  private:
    std::weak_ptr<detail::RoutineState> state_;
};

// --- Awaitables -------------------------------------------------------------------------------

// The routine phase of the next frame.
detail::WaitAwaiter NextFrame();
// `seconds` of game (scaled) time; zero or less waits for the next frame.
detail::WaitAwaiter Seconds(double seconds);
// `seconds` of real time, which goes on at time scale 0.
detail::WaitAwaiter RealSeconds(double seconds);
// Until `pred` is true; checked once a frame from the next frame on.
detail::WaitAwaiter Until(std::function<bool()> pred);
// While `pred` is true; checked once a frame from the next frame on.
detail::WaitAwaiter While(std::function<bool()> pred);
// The end of this frame, after the late hooks.
detail::WaitAwaiter EndOfFrame();
// After the next physics step.
detail::WaitAwaiter NextPhysicsStep();

}  // namespace dusk::engine
