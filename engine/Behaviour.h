#pragma once
// A component with lifecycle hooks, an enabled flag, routines and named handlers.
//
// Hook order: OnCreate once, when the object first becomes active in the tree; OnEnable at every
// activation (after OnCreate); OnStart once, before the first OnTick or OnPhysicsStep; OnTick each
// frame; OnLateTick after every OnTick of the frame; OnPhysicsStep each fixed step; OnDisable at
// every deactivation and before destruction; OnDestroy last. Overrides call the base first.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace dusk::engine {

// The argument a named handler receives (animation events and invoke-by-name use it).
using HandlerArg = std::variant<std::monostate, int, float, std::string>;

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the tree, and not being destroyed.
    bool isActiveAndEnabled() const { return live_ && !destroyRequested(); }
    bool created() const { return created_; }
    bool started() const { return started_; }

    // Order among behaviour classes: lower runs first in every hook list. Context providers
    // that others read at creation return a negative value.
    virtual int ExecutionOrder() const { return 0; }

    // --- hooks ---
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // Only behaviours that override these are put in the per-frame lists.
    virtual void OnTick() {}
    virtual void OnLateTick() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // --- routines ---
    // Runs the routine up to its first suspension now, disabled or not. On an object that is
    // inactive in the tree or being destroyed it never runs: a warning, and an empty handle.
    RoutineHandle StartRoutine(Routine<> routine, std::string name = {});
    // A fresh routine from the factory defined under `name`, started under that name; an
    // unknown name logs an error and gives an empty handle.
    RoutineHandle StartRoutine(std::string_view name);
    // Defines, or replaces, the factory StartRoutine(name) calls; it starts nothing itself.
    void DefineRoutine(std::string name, std::function<Routine<>()> factory);
    // Stops the routine when it is this behaviour's. Its locals are destroyed at once, or when it
    // next suspends if it is running.
    void StopRoutine(const RoutineHandle& handle);
    // Stops every routine of this behaviour started under `name`, not only the first.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    size_t RunningRoutineCount() const;

    // --- named handlers ---
    void DefineHandler(std::string name, std::function<void(const HandlerArg&)> fn);
    void DefineHandler(std::string name, std::function<void()> fn);
    bool HasHandler(std::string_view name) const;
    // Receives every name this behaviour has no handler of (an animation-event forwarder).
    void DefineCatchAllHandler(std::function<void(std::string_view, const HandlerArg&)> fn);
    // Calls the handler now, else the catch-all; false when there is neither.
    bool CallHandler(std::string_view name, const HandlerArg& arg = {});
    // Calls the handler after `delaySeconds` of game time (zero or less: next frame), and then
    // every `repeatSeconds` when that is positive. Ends with the behaviour's destruction.
    void Invoke(std::string name, double delaySeconds, double repeatSeconds = 0);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

  protected:
    Behaviour() = default;

  private:
    friend class Engine;

    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    uint8_t hookLists_ = 0;  // the engine's hook lists it sits in, one bit each
    int order_ = 0;
    uint64_t seq_ = 0;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::unordered_map<std::string, std::function<Routine<>()>> routineFactories_;
    // A behaviour has a handful of handlers at most: a short list, searched in order, and a
    // handler without an argument kept as it is rather than wrapped.
    struct NamedHandler {
        std::string name;
        std::function<void(const HandlerArg&)> withArg;
        std::function<void()> plain;
    };
    NamedHandler& HandlerSlot(std::string&& name);
    std::vector<NamedHandler> handlers_;
    std::function<void(std::string_view, const HandlerArg&)> catchAll_;
};

}  // namespace dusk::engine
