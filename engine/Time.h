#pragma once
// Frame time. Game time is scaled by the time scale; a scale of 0 freezes it, its waits and the
// physics steps, while real time goes on. During a physics step delta() is the fixed step.
#include <cstdint>

#include "engine/detail/TimeState.h"

namespace dusk::engine {

class Time {
  public:
    static double time() { return detail::g_time.time; }  // game seconds since start
    // Unscaled seconds since start: the sum of unscaledDelta, so a frame counts 1/3 s at most.
    static double unscaledTime() { return detail::g_time.unscaledTime; }
    // Real seconds since start: every frame's full length, so a long stall counts whole;
    // RealSeconds waits on it.
    static double realSinceStart() { return detail::g_time.realSinceStart; }
    static float delta() {
        return detail::g_time.inPhysicsStep ? detail::g_time.fixedDelta : detail::g_time.delta;
    }
    static float unscaledDelta() { return detail::g_time.unscaledDelta; }
    static float fixedDelta() { return detail::g_time.fixedDelta; }  // 0.02 s
    static double fixedTime() { return detail::g_time.fixedTime; }
    static uint64_t frameCount() { return detail::g_time.frameCount; }
    static float scale() { return detail::g_time.scale; }
    static void SetScale(float scale);
    static bool inPhysicsStep() { return detail::g_time.inPhysicsStep; }
};

}  // namespace dusk::engine
