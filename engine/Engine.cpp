/*
 * Runs the frame as a fixed sequence over the state in Impl: the clock, the hook lists, the module
 * steps, and the pending starts and destroys. Frame advances the clock, then calls hooks and steps
 * phase by phase; behaviours waiting in a hook list's adds join its sorted items when that list
 * next runs. Quit calls the quit hooks and unloads the scenes, while Reset also empties queues,
 * time and registries so that a new run starts from a blank state.
 */
#include "engine/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdlib>

#include "engine/Dispatch.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reset.h"
#include "engine/Time.h"
#include "engine/TypeName.h"
#include "engine/detail/EngineImpl.h"

namespace dusk::engine {

std::string TypeName(const std::type_info& t) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence free below. On failure it returns null, which
    // free accepts, and the raw name is used.
    char* s = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && s) ? s : t.name();
    std::free(s);
    return out;
}

std::string ShortTypeName(const std::type_info& t) {
    std::string full = TypeName(t);
    // Cutting at the first '<' before the search for "::" keeps qualifiers inside template
    // arguments out of the result: a::Box<b::Item> gives Box.
    full = full.substr(0, full.find('<'));
    size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void LogHookError(const Component& c, const char* hook, const char* what) {
    Log::Error("{}.{} on '{}': {}", TypeName(typeid(c)), hook, c.object().Path(), what);
}

namespace {
bool g_engineAlive = false;
}
bool detail::EngineAlive() { return g_engineAlive; }

Engine::Engine() : impl_(std::make_unique<Impl>()) { g_engineAlive = true; }
Engine::~Engine() {
    // Process exit: objects die without hooks, and suspended routine frames are left to the
    // operating system (their locals may point at objects already gone).
    g_engineAlive = false;
    for (auto& st : impl_->routines) st->top = {};
}

// --- hook lists ---------------------------------------------------------------------------

bool Engine::Impl::HookLess(const Behaviour* a, const Behaviour* b) {
    // Equal orders fall back to the sequence number, so (order 5, seq 2) runs before (5, 7), and
    // both run after (0, 9).
    return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
}

void Engine::Impl::HookList::MergeAdds() {
    if (adds.empty()) return;
    std::stable_sort(adds.begin(), adds.end(), HookLess);
    // Marks the end of the old entries. Both halves are sorted by HookLess at this point, which
    // inplace_merge requires, so the whole list needs no new sort.
    size_t mid = items.size();
    items.insert(items.end(), adds.begin(), adds.end());
    adds.clear();
    std::inplace_merge(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(mid), items.end(),
                       HookLess);
}

// `gone` must be sorted by address, because the search is binary. Both lists are filtered, since a
// behaviour may leave before it was ever merged, and erase_if keeps the remaining entries in
// order.
void Engine::Impl::HookList::Remove(const std::vector<Behaviour*>& gone) {
    // A bit per address hash first: most entries are told apart without the search.
    std::bitset<4096> maybe;
    auto bitOf = [](const Behaviour* b) {
        // The shift keeps the top 12 bits of the 64-bit product, an index from 0 to 4095 that fits
        // the bitset. A clear bit proves absence; a set bit may be a collision, so the search
        // decides.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(b) * 0x9E3779B97F4A7C15ull) >> 52);
    };
    for (const Behaviour* b : gone) maybe.set(bitOf(b));
    auto isGone = [&](Behaviour* b) {
        return maybe.test(bitOf(b)) && std::binary_search(gone.begin(), gone.end(), b);
    };
    std::erase_if(items, isGone);
    std::erase_if(adds, isGone);
}

// --- systems ----------------------------------------------------------------------------

int Engine::AddSystem(FramePhase phase, std::string name, std::function<void()> step, int order) {
    auto& im = Get().impl();
    int id = im.nextSystemId++;
    // The step sits behind a shared pointer, so a phase list that is being run keeps it alive even
    // if RemoveSystem erases this entry.
    im.systems.push_back({id, phase, order, std::move(name),
                          std::make_shared<const std::function<void()>>(std::move(step))});
    // The sort is stable, so steps of equal phase and order run in the order they were registered.
    std::stable_sort(im.systems.begin(), im.systems.end(), [](const auto& a, const auto& b) {
        return std::tie(a.phase, a.order) < std::tie(b.phase, b.order);
    });
    // Makes RunSystems rebuild its lists on next use. A phase already running finishes its old
    // list: a step added midway waits for the phase's next run, and a removed one may still run
    // once.
    im.phaseSteps = {};
    return id;
}

void Engine::RemoveSystem(int id) {
    auto& im = Get().impl();
    std::erase_if(im.systems, [id](const auto& s) { return s.id == id; });
    im.phaseSteps = {};
}

void Engine::Impl::RunSystems(FramePhase phase) {
    auto& cached = phaseSteps[static_cast<size_t>(phase)];
    if (!cached) {
        auto steps = std::make_shared<std::vector<SystemStep>>();
        for (auto& s : systems)
            if (s.phase == phase) steps->push_back(s.step);
        cached = std::move(steps);
    }
    // Held: a step may register another module, which drops the cached list.
    const std::shared_ptr<const std::vector<SystemStep>> steps = cached;
    for (const SystemStep& step : *steps) {
        try {
            (*step)();
        } catch (const std::exception& e) {
            Log::Error("engine: frame step failed: {}", e.what());
        }
    }
}

// --- the frame ----------------------------------------------------------------------------

template <class Call>
void Engine::Impl::RunHooks(HookList& list, const char* hook, Call call) {
    list.MergeAdds();
    auto& items = list.items;
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        // The behaviours lie apart in memory: ask for one a few ahead while this one runs.
        if (i + 4 < n) __builtin_prefetch(items[i + 4]);
        Behaviour* b = items[i];
        // Tested just before the call, because an earlier hook in the same pass may have changed
        // these flags, for instance by requesting a destroy.
        if (!b->live_ || !b->started_ || b->destroyRequested()) continue;
        Guard(*b, hook, [&] { call(*b); });
    }
}

void Engine::Frame(double unscaledDelta) {
    auto& im = *impl_;
    auto& t = im.time;
    inFrame_ = true;

    // A negative delta becomes 0 and a long stall is cut to maxDelta, which also limits how many
    // fixed steps follow. With maxDelta at 0.1, a stall of 2 s adds 0.1 to unscaledTime but the
    // full 2 to realSinceStart.
    float udt = static_cast<float>(std::clamp(unscaledDelta, 0.0, static_cast<double>(t.maxDelta)));
    ++t.frameCount;
    t.unscaledDelta = udt;
    t.delta = udt * t.scale;
    t.unscaledTime += udt;
    t.realSinceStart += unscaledDelta;
    t.time += t.delta;

    MainThread::Pump();
    im.RunSystems(FramePhase::BeginFrame);
    im.ProcessDelayedDestroys();
    im.RunPendingStarts();

    // Fixed steps on scaled time.
    t.accumulator += t.delta;
    // With fixedDelta 0.02 and 0.05 accumulated, two steps run and about 0.01 carries over to the
    // next frame. The small tolerance lets a step run when rounding leaves the sum just short, and
    // a fixedDelta of 0 skips the loop, which would otherwise never end.
    while (t.fixedDelta > 0 && t.accumulator + 1e-9 >= t.fixedDelta) {
        t.accumulator -= t.fixedDelta;
        t.fixedTime += t.fixedDelta;
        t.inPhysicsStep = true;
        im.RunPendingStarts();
        im.RunHooks(im.physics, "OnPhysicsStep", [](Behaviour& b) { b.OnPhysicsStep(); });
        im.RunSystems(FramePhase::PhysicsStep);
        im.RunWaits(detail::WaitKind::PhysicsStep);
        t.inPhysicsStep = false;
    }

    im.RunPendingStarts();
    im.RunHooks(im.tick, "OnTick", [](Behaviour& b) { b.OnTick(); });
    im.RunRoutinePhase();
    im.RunInvocations();
    im.RunSystems(FramePhase::Animation);
    im.RunSystems(FramePhase::Tweens);
    im.RunPendingStarts();
    im.RunHooks(im.late, "OnLateTick", [](Behaviour& b) { b.OnLateTick(); });
    im.RunWaits(detail::WaitKind::EndOfFrame);
    im.ProcessSceneOps();
    im.FlushDestroys();
    im.PruneRoutines();
    // Cleared before the draw phase, so inFrame() already reads false inside draw steps.
    inFrame_ = false;
    im.RunSystems(FramePhase::Draw);
}

// --- application -------------------------------------------------------------------------

namespace {
// Handles to every enabled behaviour on an active object, for the application hooks.
std::vector<Ref<Behaviour>> LiveBehaviours() {
    // Collected before any hook runs, so hooks may change the object tree without disturbing the
    // walk. Callers test each handle again, because an earlier hook may have destroyed its target.
    std::vector<Ref<Behaviour>> live;
    Engine::ForEachObject(false, [&](SceneObject& o) {
        for (auto& c : o.components())
            if (auto* b = ComponentAs<Behaviour>(c.get()); b && b->isActiveAndEnabled())
                live.emplace_back(b);
    });
    return live;
}
}  // namespace

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the hooks, so paused() gives the new value inside OnPause and a repeated call
    // with that value returns at once.
    paused_ = paused;
    for (auto& r : LiveBehaviours())
        if (Behaviour* b = r.get()) impl_->Guard(*b, "OnPause", [&] { b->OnPause(paused); });
}

void Engine::Quit() {
    auto& im = *impl_;
    if (im.quitting) return;
    // Stays set until Reset, so a second Quit, even from within OnQuit, does nothing and
    // TearingDown() remains true afterwards.
    im.quitting = true;
    ++im.tearingDown;
    for (auto& r : LiveBehaviours())
        if (Behaviour* b = r.get()) im.Guard(*b, "OnQuit", [&] { b->OnQuit(); });
    while (!im.scenes.empty()) im.UnloadNow(*im.scenes.back());
    if (im.kept) im.UnloadNow(*im.kept);
    im.FlushDestroys();
    --im.tearingDown;
}

bool Engine::TearingDown() {
    auto& im = Get().impl();
    return im.tearingDown > 0 || im.quitting;
}

void Engine::Reset() {
    auto& im = *impl_;
    ++im.tearingDown;
    // Routines stop first, while the objects in the scenes still exist.
    for (auto& st : im.routines) im.Stop(*st);
    while (!im.scenes.empty()) im.UnloadNow(*im.scenes.back());
    if (im.kept) im.UnloadNow(*im.kept);
    for (auto& op : im.sceneOps)
        if (op.built) {
            // Scenes built for a queued operation are handled apart from the loaded ones. All
            // roots are marked before the first is finished, and the loop below ends only because
            // FinishDestroy takes the root out of the list.
            for (auto& r : op.built->roots_) im.RequestDestroy(*r);
            while (!op.built->roots_.empty()) im.FinishDestroy(*op.built->roots_.back());
        }
    im.FlushDestroys();
    im.sceneOps.clear();
    im.deferredLoads.clear();
    // A reset from inside a routine phase: the phase still passes over entries of these.
    if (im.routineDepth > 0)
        im.retiredRoutines.insert(im.retiredRoutines.end(),
                                  std::make_move_iterator(im.routines.begin()),
                                  std::make_move_iterator(im.routines.end()));
    else
        im.retiredRoutines.clear();
    im.routines.clear();
    im.ClearWaits();
    im.pruneRoutinesAt = 0;
    im.invocations.clear();
    im.pendingStarts.clear();
    im.delayedDestroys.clear();
    im.tick = Impl::HookList(1);
    im.late = Impl::HookList(2);
    im.physics = Impl::HookList(4);
    im.leftHooks.clear();
    im.graveyard.clear();
    im.sceneGraveyard.clear();
    im.kept.reset();
    im.active = nullptr;
    im.sceneRegistry.clear();
    im.prefabs.clear();
    im.time = TimeState{};
    im.nextSeq = 0;
    im.behaviourCount = 0;
    im.quitting = false;
    paused_ = false;
    inFrame_ = false;
    // Jobs still running post to the main queue and read process state: let them end first.
    detail::FinishWorkerJobs();
    // Comes after the wait, so results that jobs post while finishing are dropped and do not run
    // after the reset.
    MainThread::Clear();
    RunProcessResets();
    Random::Seed(0);
    Log::Clear();
    im.tearingDown = 0;
}

size_t Engine::routineCount() const {
    size_t n = 0;
    for (auto& st : impl_->routines)
        if (!st->done) ++n;
    return n;
}

size_t Engine::behaviourCount() const { return impl_->behaviourCount; }

std::vector<Scene*> Engine::AllScenes() {
    auto& im = Get().impl();
    std::vector<Scene*> out;
    for (auto& s : im.scenes) out.push_back(s.get());
    if (im.kept) out.push_back(im.kept.get());
    return out;
}

// --- time ---------------------------------------------------------------------------------

void Time::SetScale(float scale) { detail::g_time.scale = std::max(0.0f, scale); }

}  // namespace dusk::engine
