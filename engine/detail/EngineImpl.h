#pragma once
// Engine internals shared by the engine's own source files.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/CaughtErrors.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/detail/RoutineState.h"
#include "engine/detail/TimeState.h"

namespace dusk::engine {

using detail::TimeState;

struct Engine::Impl {
    // Hook lists, sorted by (execution order, creation sequence); destroyed entries are
    // taken out at the destroy flush. `bit` marks the list in Behaviour::hookLists_.
    struct HookList {
        explicit HookList(uint8_t b) : bit(b) {}
        uint8_t bit;
        std::vector<Behaviour*> items;
        std::vector<Behaviour*> adds;
        void MergeAdds();
        // Takes out the behaviours of `gone` (sorted by address) that sit in this list, by
        // address alone: no entry is read.
        void Remove(const std::vector<Behaviour*>& gone);
    };

    struct Invocation {
        Ref<Behaviour> owner;
        std::string name;
        double due = 0;
        double repeat = 0;
        uint64_t stampFrame = 0;
        bool cancelled = false;
    };

    struct DelayedDestroy {
        std::variant<Ref<SceneObject>, Ref<Component>> target;
        double due;
    };

    using SystemStep = std::shared_ptr<const std::function<void()>>;
    struct SystemEntry {
        int id;
        FramePhase phase;
        int order;
        std::string name;
        SystemStep step;
    };

    struct SceneEntry {
        std::string name;
        Scenes::Builder builder;
    };

    struct PendingOp {
        enum Kind { Load, Unload } kind;
        int buildIndex = -1;
        LoadMode mode = LoadMode::Single;
        std::shared_ptr<SceneOperation> op;
        std::unique_ptr<Scene> built;  // a load whose activation is held back
        Scene* unloadTarget = nullptr;
    };

    TimeState& time = detail::g_time;
    uint64_t nextSeq = 0;
    size_t behaviourCount = 0;
    int tearingDown = 0;
    bool quitting = false;

    HookList tick{1}, late{2}, physics{4};
    // Behaviours marked dead since the last flush while in a hook list.
    std::vector<Behaviour*> leftHooks;
    void LeftHooks(Component& c);
    std::vector<Ref<Behaviour>> pendingStarts;

    // Every started routine in start order; finished ones are dropped once they are half. This
    // list owns the states the wait lists point at: a wait goes when its routine is dropped.
    std::vector<std::shared_ptr<detail::RoutineState>> routines;
    // A reset inside a routine phase keeps the states it drops here until the frame's end, for
    // the phase's entries still to be passed over.
    std::vector<std::shared_ptr<detail::RoutineState>> retiredRoutines;
    int routineDepth = 0;  // routine phases and resumes under way
    size_t pruneRoutinesAt = 0;
    uint64_t nextRoutineSeq = 1;
    // One entry per suspended routine, filed by what it waits for, so a phase looks only at
    // the routines that can be ready in it. `stamp` is the frame it suspended in.
    struct Waiting {
        uint64_t seq;
        uint64_t stamp;
        double until;              // timers: the time it is due, +inf for never
        detail::RoutineState* st;  // owned by `routines`
    };
    std::vector<Waiting> nextFrameWaits;
    std::vector<Waiting> polledWaits;  // conditions and joins, tested every routine phase
    std::vector<Waiting> scaledTimers, realTimers;  // min-heaps on `until`
    std::vector<Waiting> endOfFrameWaits, physicsStepWaits;
    std::vector<Invocation> invocations;

    std::vector<std::variant<Ref<SceneObject>, Ref<Component>>> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::unique_ptr<Scene>> sceneGraveyard;

    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    std::map<int, SceneEntry> sceneRegistry;
    std::vector<PendingOp> sceneOps;
    std::vector<std::pair<int, LoadMode>> deferredLoads;

    // Shared, so an instantiation holds its builder without copying it (a builder may
    // register prefabs while it runs). Hashed: spawners look names up on every spawn.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::shared_ptr<const Prefabs::Builder>, NameHash,
                       std::equal_to<>>
        prefabs;

    std::vector<SystemEntry> systems;
    int nextSystemId = 1;
    // Each phase's steps in order, made again after a change; a phase runs the list it
    // started with even when a step registers or removes another.
    std::array<std::shared_ptr<const std::vector<SystemStep>>,
               static_cast<size_t>(FramePhase::Draw) + 1>
        phaseSteps;

    // --- lifecycle ---
    void RefreshActive(SceneObject& root);
    void Activate(SceneObject& root, std::vector<Behaviour*>* batch = nullptr);
    void Deactivate(SceneObject& root);
    void RunAwake(std::vector<Behaviour*>& batch);
    void QueueStart(Behaviour& b);
    void QueueStart(Ref<Behaviour>&& handle);  // `handle` must be live; taken when queued
    void RunPendingStarts();
    void Registered(Behaviour& b);
    void SetBehaviourEnabled(Behaviour& b, bool enabled);

    // --- destruction ---
    void RequestDestroy(SceneObject& o);
    void RequestDestroy(Component& c);
    void FinishDestroy(SceneObject& o);
    void FinishDestroy(Component& c);
    void FlushDestroys();
    void ProcessDelayedDestroys();
    std::unique_ptr<SceneObject> Detach(SceneObject& o);

    // --- routines ---
    // Runs the routine to its next suspension and files it under what it then waits for.
    void Resume(detail::RoutineState* st);
    void FileWait(detail::RoutineState* st);
    void ClearWaits();
    void Stop(detail::RoutineState& st);
    void StopRoutinesOf(Behaviour& b);
    void RunRoutinePhase();
    void RunWaits(detail::WaitKind kind);
    void PruneRoutines();
    void RunInvocations();

    // --- scenes ---
    Scene& Kept();
    void LoadNow(int buildIndex, LoadMode mode);
    std::unique_ptr<Scene> Build(int buildIndex);
    void ActivateScene(Scene& s);
    void UnloadNow(Scene& s);
    void ProcessSceneOps();
    SceneObject& InstantiatePrefab(std::string_view name, SceneObject* parent, Scene* scene,
                                   const Vec3* position, float rotation);

    // --- systems ---
    void RunSystems(FramePhase phase);
    static bool HookLess(const Behaviour* a, const Behaviour* b);
    template <class Call>
    void RunHooks(HookList& list, const char* hook, Call call);

    // --- guarded hook calls ---
    template <class F>
    void Guard(Behaviour& b, const char* hook, F&& f);
};

void LogHookError(const Component& c, const char* hook, const char* what);

template <class F>
void Engine::Impl::Guard(Behaviour& b, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogHookError(b, hook, e.what());
        CaughtErrors::Report(&b, hook);
    } catch (...) {
        LogHookError(b, hook, "unknown exception");
        CaughtErrors::Report(&b, hook);
    }
}

inline Engine::Impl& EngineImpl() { return Engine::Get().impl(); }

namespace detail {
// False once the engine itself is being destroyed at process exit.
bool EngineAlive();
bool Overrides(const Behaviour& b, void (Behaviour::*hook)());
// Waits until the worker pool has run every job handed to it (a few seconds at most, else a
// log line), so a reset or the exit never frees what a running job still uses.
void FinishWorkerJobs();
}  // namespace detail

}  // namespace dusk::engine
