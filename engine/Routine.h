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
#include <functional>
#include <memory>
#include <utility>

#include "engine/detail/RoutinePromise.h"

namespace dusk::engine {

template <class T = void>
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
    detail::NestedAwaiter<T> operator co_await() && { return {h_}; }

  private:
    Handle h_;
};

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
