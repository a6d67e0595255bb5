#pragma once
// Frame time. Game time is scaled by the time scale; a scale of 0 freezes it, its waits and the
// physics steps, while real time goes on. During a physics step delta() is the fixed step.
#include <cstdint>

namespace dusk::engine {

class Time {
  public:
    static double time();  // game seconds since start
    // Unscaled seconds since start: the sum of unscaledDelta, so a frame counts 1/3 s at most.
    static double unscaledTime();
    // Real seconds since start: every frame's full length, so a long stall counts whole;
    // RealSeconds waits on it.
    static double realSinceStart();
    static float delta();
    static float unscaledDelta();
    static float fixedDelta();  // 0.02 s
    static double fixedTime();
    static uint64_t frameCount();
    static float scale();
    static void SetScale(float scale);
    static bool inPhysicsStep();
};

}  // namespace dusk::engine
