// The routine scheduler and the awaitables.
#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/detail/EngineImpl.h"

namespace dusk::engine {

namespace detail {
namespace {
RoutineState* g_current = nullptr;
}

RoutineState* CurrentState() { return g_current; }

void SetWait(RoutineState* s, WaitKind kind, double until, std::function<bool()> pred,
             std::shared_ptr<RoutineState> join) {
    if (!s) throw std::logic_error("a routine awaited outside the scheduler");
    s->wait = kind;
    s->until = until;
    s->pred = std::move(pred);
    s->join = std::move(join);
    s->stampFrame = Time::frameCount();
}

void SetLeaf(RoutineState* s, std::coroutine_handle<> leaf) {
    if (s) s->leaf = leaf;
}
}  // namespace detail

using detail::RoutineState;

// Frame lengths such as 1/60 do not add up exactly; a wait of 0.5 s must end on frame 30.
constexpr double kTimeSlack = 1e-7;
using detail::WaitAwaiter;
using detail::WaitKind;

// --- awaitables ---------------------------------------------------------------------------

namespace {
WaitAwaiter Wait(WaitKind kind, double until = 0, std::function<bool()> pred = {}) {
    WaitAwaiter w;
    w.kind = kind;
    w.until = until;
    w.pred = std::move(pred);
    return w;
}
}  // namespace

WaitAwaiter NextFrame() { return Wait(WaitKind::NextFrame); }
WaitAwaiter Seconds(double seconds) {
    if (seconds <= 0) return Wait(WaitKind::NextFrame);
    return Wait(WaitKind::ScaledUntil, Time::time() + seconds);
}
WaitAwaiter RealSeconds(double seconds) {
    if (seconds <= 0) return Wait(WaitKind::NextFrame);
    return Wait(WaitKind::RealUntil, Time::realSinceStart() + seconds);
}
WaitAwaiter Until(std::function<bool()> pred) {
    return Wait(WaitKind::Predicate, 0, std::move(pred));
}
WaitAwaiter While(std::function<bool()> pred) {
    return Wait(WaitKind::Predicate, 0, [p = std::move(pred)] { return !p(); });
}
WaitAwaiter EndOfFrame() { return Wait(WaitKind::EndOfFrame); }
WaitAwaiter NextPhysicsStep() { return Wait(WaitKind::PhysicsStep); }

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done;
}

WaitAwaiter RoutineHandle::operator co_await() const {
    auto s = state_.lock();
    WaitAwaiter w = Wait(WaitKind::Join);
    w.join = s;
    w.ready = !s || s->done;
    return w;
}

// --- scheduler ----------------------------------------------------------------------------

namespace {
std::exception_ptr TakeTopError(std::coroutine_handle<> h) {
    auto typed = std::coroutine_handle<detail::Promise<void>>::from_address(h.address());
    return typed.promise().error;
}
}  // namespace

void Engine::Impl::Resume(const std::shared_ptr<RoutineState>& st) {
    if (st->done || !st->top) return;
    RoutineState* prev = detail::g_current;
    detail::g_current = st.get();
    st->wait = WaitKind::None;
    st->pred = nullptr;
    st->join.reset();
    st->running = true;
    st->leaf.resume();
    st->running = false;
    detail::g_current = prev;
    if (st->top.done()) {
        std::exception_ptr err = TakeTopError(st->top);
        Behaviour* owner = st->owner;
        std::string name = st->name;
        st->DestroyFrame();
        if (err) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                if (owner) LogHookError(*owner, name.empty() ? "routine" : name.c_str(), e.what());
                CaughtErrors::Report(owner, name.empty() ? "routine" : name);
            } catch (...) {
                if (owner) LogHookError(*owner, "routine", "unknown exception");
                CaughtErrors::Report(owner, "routine");
            }
        }
    } else if (st->stopped) {
        st->DestroyFrame();
    }
}

void Engine::Impl::Stop(RoutineState& st) {
    if (st.done) return;
    st.stopped = true;
    if (!st.running) st.DestroyFrame();
}

void Engine::Impl::StopRoutinesOf(Behaviour& b) {
    auto list = std::move(b.routines_);
    b.routines_.clear();
    for (auto& st : list) {
        Stop(*st);
        st->owner = st->done ? nullptr : st->owner;
    }
}

void Engine::Impl::RunWaits(WaitKind kind) {
    const size_t n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* st = routines[i].get();
        if (!st->done && !st->running && st->wait == kind) Resume(std::shared_ptr(routines[i]));
    }
}

void Engine::Impl::RunRoutinePhase() {
    const size_t n = routines.size();
    const uint64_t frame = time.frameCount;
    for (size_t i = 0; i < n; ++i) {
        RoutineState* st = routines[i].get();
        if (st->done || st->running) continue;
        bool ready = false;
        switch (st->wait) {
            case WaitKind::NextFrame:
                ready = frame > st->stampFrame;
                break;
            case WaitKind::ScaledUntil:
                ready = frame > st->stampFrame && time.time >= st->until - kTimeSlack;
                break;
            case WaitKind::RealUntil:
                ready = frame > st->stampFrame && time.realSinceStart >= st->until - kTimeSlack;
                break;
            case WaitKind::Predicate:
                if (frame > st->stampFrame) {
                    try {
                        ready = st->pred && st->pred();
                    } catch (const std::exception& e) {
                        if (st->owner) LogHookError(*st->owner, "routine condition", e.what());
                        CaughtErrors::Report(st->owner, "routine condition");
                        Stop(*st);
                    }
                }
                break;
            case WaitKind::Join:
                ready = !st->join || st->join->done;
                break;
            default:
                break;
        }
        // A copy: the routine may start others and grow the list.
        if (ready) Resume(std::shared_ptr(routines[i]));
    }
}

void Engine::Impl::PruneRoutines() {
    std::erase_if(routines, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

void Engine::Impl::RunInvocations() {
    const size_t n = invocations.size();
    for (size_t i = 0; i < n && i < invocations.size(); ++i) {
        // Copy out: the handler may add invocations and reallocate the list.
        Invocation& inv = invocations[i];
        if (inv.cancelled) continue;
        Behaviour* b = inv.owner.get();
        if (!b || b->destroyRequested()) {
            inv.cancelled = true;
            continue;
        }
        if (time.frameCount <= inv.stampFrame || time.time < inv.due - kTimeSlack) continue;
        std::string name = inv.name;
        if (inv.repeat > 0)
            inv.due += inv.repeat;
        else
            inv.cancelled = true;
        Guard(*b, name.c_str(), [&] {
            if (!b->CallHandler(name)) Log::Warning("engine: no handler '{}' to invoke", name);
        });
    }
    std::erase_if(invocations, [](const Invocation& v) { return v.cancelled; });
}

}  // namespace dusk::engine
