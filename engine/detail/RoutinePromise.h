#pragma once
// The coroutine machinery behind engine/Routine.h: promises, the awaiters that chain nested
// routines, and the wait awaiter the scheduler reads (engine internal).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace dusk::engine {

template <class T>
class Routine;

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

// Sets what the routine waits for; the scheduler resumes it when that happens.
void SetWait(RoutineState* s, WaitKind kind, double until = 0, std::function<bool()> pred = {},
             std::shared_ptr<RoutineState> join = {});
void SetLeaf(RoutineState* s, std::coroutine_handle<> leaf);
RoutineState* CurrentState();

// Transfers control to the awaiting routine when a nested routine ends.
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        auto& p = h.promise();
        if (p.continuation) {
            SetLeaf(p.state, p.continuation);
            return p.continuation;
        }
        return std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    RoutineState* state = nullptr;

    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

// Where a routine's result goes: a value, or nothing for Routine<void>.
template <class T>
struct ReturnSlot {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct ReturnSlot<void> {
    void return_void() {}
};

template <class T>
struct Promise : PromiseBase, ReturnSlot<T> {
    Routine<T> get_return_object() {
        return Routine<T>(std::coroutine_handle<Promise>::from_promise(*this));
    }
};

// Awaiting a routine runs it as a nested routine to its end; the result is its value.
template <class T>
struct NestedAwaiter {
    std::coroutine_handle<Promise<T>> h;
    bool await_ready() const noexcept { return !h || h.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) {
        h.promise().continuation = outer;
        h.promise().state = outer.promise().state;
        SetLeaf(h.promise().state, h);
        return h;
    }
    T await_resume() {
        if (!h) throw std::logic_error("awaited an empty routine");
        if (h.promise().error) std::rethrow_exception(h.promise().error);
        if constexpr (!std::is_void_v<T>) return std::move(*h.promise().value);
    }
};

// What the wait functions of engine/Routine.h return.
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
}  // namespace dusk::engine
