// The routine scheduler and the awaitables.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/detail/EngineImpl.h"
#include "engine/detail/ScratchVector.h"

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

void Engine::Impl::Resume(RoutineState* st) {
    if (st->done || !st->top) return;
    RoutineState* prev = detail::g_current;
    detail::g_current = st;
    st->wait = WaitKind::None;
    if (st->pred) st->pred = nullptr;
    if (st->join) st->join.reset();
    st->running = true;
    ++routineDepth;
    st->leaf.resume();
    --routineDepth;
    st->running = false;
    detail::g_current = prev;
    if (st->top.done()) {
        std::exception_ptr err = TakeTopError(st->top);
        if (!err) {
            st->DestroyFrame();
            return;
        }
        Behaviour* owner = st->owner;
        std::string name = st->name;
        st->DestroyFrame();
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            if (owner) LogHookError(*owner, name.empty() ? "routine" : name.c_str(), e.what());
            CaughtErrors::Report(owner, name.empty() ? "routine" : name);
        } catch (...) {
            if (owner) LogHookError(*owner, "routine", "unknown exception");
            CaughtErrors::Report(owner, "routine");
        }
    } else if (st->stopped) {
        st->DestroyFrame();
    } else {
        FileWait(st);
    }
}

namespace {
using Waiting = Engine::Impl::Waiting;

// Timer heaps keep the earliest due on top; std::push_heap wants "less" to mean "later".
// Function objects, so the heap and sort steps compare inline.
constexpr auto DueLater = [](const Waiting& a, const Waiting& b) {
    return a.until != b.until ? a.until > b.until : a.seq > b.seq;
};
constexpr auto StartedEarlier = [](const Waiting& a, const Waiting& b) { return a.seq < b.seq; };

// Moves the entries `take` picks from `list` to `out`, keeping the others in place.
template <class Take>
void MoveOut(std::vector<Waiting>& list, std::vector<Waiting>& out, Take take) {
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (take(list[i])) {
            out.push_back(std::move(list[i]));
        } else {
            if (kept != i) list[kept] = std::move(list[i]);
            ++kept;
        }
    }
    list.resize(kept);
}

void PushTimer(std::vector<Waiting>& heap, const Waiting& w) {
    heap.push_back(w);
    std::push_heap(heap.begin(), heap.end(), DueLater);
}

// Moves the timers due at `now` that suspended before `frame` to `out`; one that suspended
// this very frame is due from the next frame on and stays.
void TakeDueTimers(std::vector<Waiting>& heap, double now, uint64_t frame,
                   std::vector<Waiting>& out) {
    if (heap.empty() || !(now >= heap.front().until - kTimeSlack)) return;
    detail::ScratchVector<Waiting> later;
    while (!heap.empty() && now >= heap.front().until - kTimeSlack) {
        std::pop_heap(heap.begin(), heap.end(), DueLater);
        const Waiting& w = heap.back();
        (w.stamp < frame ? out : *later).push_back(w);
        heap.pop_back();
    }
    for (const Waiting& w : *later) PushTimer(heap, w);
}
}  // namespace

void Engine::Impl::FileWait(RoutineState* st) {
    RoutineState& s = *st;
    Waiting w{s.seq, s.stampFrame, 0, st};
    switch (s.wait) {
        case WaitKind::NextFrame:
            nextFrameWaits.push_back(std::move(w));
            break;
        case WaitKind::ScaledUntil:
        case WaitKind::RealUntil:
            // Not a number is never due, like infinity; a heap cannot order it.
            w.until = std::isnan(s.until) ? std::numeric_limits<double>::infinity() : s.until;
            PushTimer(s.wait == WaitKind::ScaledUntil ? scaledTimers : realTimers, w);
            break;
        case WaitKind::Predicate:
        case WaitKind::Join:
            polledWaits.push_back(std::move(w));
            break;
        case WaitKind::EndOfFrame:
            endOfFrameWaits.push_back(std::move(w));
            break;
        case WaitKind::PhysicsStep:
            physicsStepWaits.push_back(std::move(w));
            break;
        case WaitKind::None:
            break;  // suspended on nothing the scheduler knows: never resumed
    }
}

void Engine::Impl::ClearWaits() {
    for (auto* list : {&nextFrameWaits, &polledWaits, &scaledTimers, &realTimers, &endOfFrameWaits,
                       &physicsStepWaits})
        list->clear();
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
    auto& list = kind == WaitKind::PhysicsStep ? physicsStepWaits : endOfFrameWaits;
    if (list.empty()) return;
    // Those waiting now, in start order; a routine that waits for this again, or starts
    // waiting meanwhile, is filed for the next time.
    detail::ScratchVector<Waiting> held;
    std::swap(*held, list);
    std::sort(held->begin(), held->end(), StartedEarlier);
    ++routineDepth;
    for (Waiting& w : *held)
        if (!w.st->done && w.st->wait == kind) Resume(w.st);
    --routineDepth;
}

void Engine::Impl::RunRoutinePhase() {
    const uint64_t frame = time.frameCount;
    // The candidates, visited in start order like one walk over every routine: timers and
    // next-frame waits that are ready now, and every condition and join, which are tested
    // when their turn comes (an earlier routine may make them true).
    detail::ScratchVector<Waiting> held;
    std::vector<Waiting>& ready = *held;
    MoveOut(nextFrameWaits, ready, [frame](const Waiting& w) { return w.stamp < frame; });
    TakeDueTimers(scaledTimers, time.time, frame, ready);
    TakeDueTimers(realTimers, time.realSinceStart, frame, ready);
    // A condition is tested from the frame after it was set; a join at once.
    MoveOut(polledWaits, ready, [frame](const Waiting& w) {
        return w.st->done || w.st->wait == WaitKind::Join || w.stamp < frame;
    });
    if (ready.empty()) return;
    std::sort(ready.begin(), ready.end(), StartedEarlier);

    ++routineDepth;
    for (Waiting& w : ready) {
        RoutineState* st = w.st;
        if (st->done) continue;
        if (st->wait == WaitKind::Predicate) {
            bool holds = false;
            std::optional<std::string> error;
            try {
                holds = st->pred && st->pred();
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = "unknown exception";  // escaping would lose the candidates after it
            }
            if (error) {
                if (st->owner) LogHookError(*st->owner, "routine condition", error->c_str());
                CaughtErrors::Report(st->owner, "routine condition");
                Stop(*st);
                continue;
            }
            if (!holds) {
                polledWaits.push_back(w);
                continue;
            }
        } else if (st->wait == WaitKind::Join && st->join && !st->join->done) {
            polledWaits.push_back(w);
            continue;
        }
        Resume(st);
    }
    --routineDepth;
}

void Engine::Impl::PruneRoutines() {
    // Finished routines stay listed until they are half of the list, so the cost of the walk
    // that drops them is spread over the starts; the waits of those routines go with them.
    if (!retiredRoutines.empty() && routineDepth == 0) retiredRoutines.clear();
    if (routines.size() < pruneRoutinesAt) return;
    std::erase_if(routines, [](const auto& st) { return st->done; });
    auto finished = [](const Waiting& w) { return w.st->done; };
    for (auto* list : {&nextFrameWaits, &polledWaits, &endOfFrameWaits, &physicsStepWaits})
        std::erase_if(*list, finished);
    for (auto* heap : {&scaledTimers, &realTimers}) {
        std::erase_if(*heap, finished);
        std::make_heap(heap->begin(), heap->end(), DueLater);
    }
    pruneRoutinesAt = std::max<size_t>(64, 2 * routines.size());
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
