#pragma once
// The engine: owns the scenes and objects, runs the frame loop and keeps the hook lists.
//
// One frame, in order: main-thread queue; due delayed destroys; pending starts; fixed steps
// (physics-step hooks, physics, contacts, routines waiting for the step); per-frame hooks;
// routines and invokes; animation; tweens; late per-frame hooks; end-of-frame routines; scene
// operations; destroy flush; drawing. Pending starts also run before each of the hook phases,
// so a behaviour created at any point gets its start before its first tick.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace dusk::engine {

// Where an engine module (physics, animation, tweens, drawing) plugs into the frame.
enum class FramePhase : uint8_t {
    BeginFrame,   // after the main-thread queue, before anything else
    PhysicsStep,  // each fixed step, after the physics-step hooks (simulation and contacts)
    Animation,
    Tweens,
    Draw,
};

class Engine {
  public:
    // Inline: the hooks and components ask for it everywhere.
    static Engine& Get() {
        static Engine engine;
        return engine;
    }

    // Runs one frame with `unscaledDelta` real seconds since the last.
    void Frame(double unscaledDelta);
    bool inFrame() const { return inFrame_; }

    // Registers a module step; returns an id. Modules keep their registration across resets.
    static int AddSystem(FramePhase phase, std::string name, std::function<void()> step,
                         int order = 0);
    static void RemoveSystem(int id);

    // --- objects ---
    // Deferred to the frame's destroy flush (or after `delaySeconds` of game time). From the
    // request on the target gets no hooks, contacts or animation events and its routines stop.
    static void Destroy(SceneObject& object, double delaySeconds = 0);
    static void Destroy(Component& component, double delaySeconds = 0);
    // Runs the disable and destroy hooks now; handles read null at once.
    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    // Every object in every loaded scene (the kept scene too), pre-order.
    template <class F>
    static void ForEachObject(bool includeInactive, F&& fn);

    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachObject(includeInactive, [&](SceneObject& o) { o.GetComponents(out); });
        return out;
    }
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // --- application ---
    // Pause or resume: OnPause on every live behaviour.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // OnQuit on every live behaviour, then every scene is torn down.
    void Quit();
    // True while a scene unloads or the game quits.
    static bool TearingDown();

    // Destroys everything, clears time, routines and queues, and runs the process resets.
    // Test fixtures call it between tests.
    void Reset();

    // Routines currently scheduled (for tests and the overlay).
    size_t routineCount() const;
    size_t behaviourCount() const;

    // Internals used by the engine's own classes.
    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    Engine();
    ~Engine();
    std::unique_ptr<Impl> impl_;
    bool inFrame_ = false;
    bool paused_ = false;

  public:
    // Loaded scenes including the kept one, for searches.
    static std::vector<Scene*> AllScenes();
};

template <class F>
void Engine::ForEachObject(bool includeInactive, F&& fn) {
    for (Scene* s : AllScenes()) {
        for (SceneObject* root : s->roots()) {
            if (root->destroyRequested()) continue;
            if (!includeInactive && !root->activeInTree()) continue;
            root->VisitTree(includeInactive, [&](const SceneObject& o) {
                fn(const_cast<SceneObject&>(o));
                return true;
            });
        }
    }
}

}  // namespace dusk::engine
