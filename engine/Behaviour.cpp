// Behaviours: the enabled flag, routines started on them and their named handlers.
#include <algorithm>

#include "engine/Log.h"
#include "engine/detail/EngineImpl.h"

namespace dusk::engine {

Behaviour::~Behaviour() {
    if (!detail::EngineAlive()) return;
    // Routines die with their owner; normally already stopped at the destroy request.
    if (!routines_.empty()) EngineImpl().StopRoutinesOf(*this);
    if (seq_ != 0 && EngineImpl().behaviourCount > 0) --EngineImpl().behaviourCount;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    EngineImpl().SetBehaviourEnabled(*this, enabled);
}

// --- routines ----------------------------------------------------------------------------

RoutineHandle Behaviour::StartRoutine(Routine<> routine, std::string name) {
    auto& im = EngineImpl();
    if (!routine.valid()) return {};
    if (destroyRequested() || !object().activeInTree()) {
        Log::Warning("engine: routine {} not started: '{}' is inactive", name, object().Path());
        return {};
    }
    auto st = std::make_shared<detail::RoutineState>();
    auto h = routine.release();
    h.promise().state = st.get();
    st->owner = this;
    st->seq = im.nextRoutineSeq++;
    st->name = std::move(name);
    st->top = h;
    st->leaf = h;
    // Finished ones are dropped only when the list would grow, not read at every start; and
    // when most are still running, it grows, so the next walk is as many starts away.
    if (routines_.size() == routines_.capacity()) {
        std::erase_if(routines_, [](const auto& s) { return s->done; });
        if (2 * routines_.size() > routines_.capacity())
            routines_.reserve(2 * routines_.capacity());
    }
    RoutineHandle handle(st);
    routines_.push_back(st);
    detail::RoutineState* started = st.get();
    im.routines.push_back(std::move(st));
    im.Resume(started);
    return handle;
}

RoutineHandle Behaviour::StartRoutine(std::string_view name) {
    auto it = routineFactories_.find(std::string(name));
    if (it == routineFactories_.end()) {
        Log::Error("engine: no routine named '{}' on '{}'", name, object().Path());
        return {};
    }
    return StartRoutine(it->second(), std::string(name));
}

void Behaviour::DefineRoutine(std::string name, std::function<Routine<>()> factory) {
    routineFactories_[std::move(name)] = std::move(factory);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (auto st = handle.lock()) {
        if (st->owner != this) return;
        EngineImpl().Stop(*st);
    }
}

void Behaviour::StopRoutine(std::string_view name) {
    for (auto& st : routines_)
        if (!st->done && st->name == name) EngineImpl().Stop(*st);
}

void Behaviour::StopAllRoutines() { EngineImpl().StopRoutinesOf(*this); }

size_t Behaviour::RunningRoutineCount() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done; }));
}

// --- named handlers and invoke -------------------------------------------------------------

Behaviour::NamedHandler& Behaviour::HandlerSlot(std::string&& name) {
    for (NamedHandler& h : handlers_)
        if (h.name == name) return h;
    if (handlers_.empty()) handlers_.reserve(4);  // one block for the usual handful
    return handlers_.emplace_back(NamedHandler{std::move(name), {}, {}});
}

void Behaviour::DefineHandler(std::string name, std::function<void(const HandlerArg&)> fn) {
    NamedHandler& h = HandlerSlot(std::move(name));
    h.withArg = std::move(fn);
    h.plain = nullptr;
}

void Behaviour::DefineHandler(std::string name, std::function<void()> fn) {
    NamedHandler& h = HandlerSlot(std::move(name));
    h.plain = std::move(fn);
    h.withArg = nullptr;
}

bool Behaviour::HasHandler(std::string_view name) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [name](const NamedHandler& h) { return h.name == name; });
}

void Behaviour::DefineCatchAllHandler(std::function<void(std::string_view, const HandlerArg&)> fn) {
    catchAll_ = std::move(fn);
}

bool Behaviour::CallHandler(std::string_view name, const HandlerArg& arg) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [name](const NamedHandler& h) { return h.name == name; });
    if (it == handlers_.end()) {
        if (!catchAll_) return false;
        auto all = catchAll_;
        all(name, arg);
        return true;
    }
    // A copy: the handler may redefine itself.
    if (it->plain) {
        auto fn = it->plain;
        fn();
    } else {
        auto fn = it->withArg;
        fn(arg);
    }
    return true;
}

void Behaviour::Invoke(std::string name, double delaySeconds, double repeatSeconds) {
    auto& im = EngineImpl();
    im.invocations.push_back({Ref<Behaviour>(this), std::move(name),
                              im.time.time + std::max(0.0, delaySeconds), repeatSeconds,
                              im.time.frameCount, false});
}

void Behaviour::CancelInvoke(std::string_view name) {
    for (auto& inv : EngineImpl().invocations)
        if (inv.owner.get() == this && inv.name == name) inv.cancelled = true;
}

void Behaviour::CancelInvoke() {
    for (auto& inv : EngineImpl().invocations)
        if (inv.owner.get() == this) inv.cancelled = true;
}

bool Behaviour::IsInvoking(std::string_view name) const {
    for (auto& inv : EngineImpl().invocations)
        if (!inv.cancelled && inv.owner.get() == this && inv.name == name) return true;
    return false;
}

}  // namespace dusk::engine
