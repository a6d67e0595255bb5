#pragma once
// Scheduler-side state of one started routine (engine internal).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/detail/RoutinePromise.h"

namespace dusk::engine {
class Behaviour;
}

namespace dusk::engine::detail {

struct RoutineState {
    Behaviour* owner = nullptr;  // valid while !done: owners stop their routines before dying
    uint64_t seq = 0;            // start order, which routines ready together resume in
    std::string name;
    std::coroutine_handle<> top;   // the outermost frame, owned here
    std::coroutine_handle<> leaf;  // the innermost frame, resumed next
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::function<bool()> pred;
    std::shared_ptr<RoutineState> join;
    uint64_t stampFrame = 0;
    bool running = false;
    bool stopped = false;
    bool done = false;

    void DestroyFrame() {
        if (top) {
            auto h = top;
            top = {};
            leaf = {};
            h.destroy();
        }
        pred = nullptr;
        join.reset();
        done = true;
    }
};

}  // namespace dusk::engine::detail
