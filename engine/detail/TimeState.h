#pragma once
// The frame clock that engine/Time.h reads inline (engine internal): hooks ask for the delta and
// the frame count many times a frame, so a read is one load.
#include <cstdint>

namespace dusk::engine::detail {

struct TimeState {
    double time = 0, unscaledTime = 0, realSinceStart = 0, fixedTime = 0;
    float delta = 0, unscaledDelta = 0, scale = 1, fixedDelta = 0.02f;
    float maxDelta = 1.0f / 3.0f;
    double accumulator = 0;
    uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

// The engine's clock; there is one engine a process. Constant-initialised, so it reads the
// start values before the engine exists.
inline constinit TimeState g_time{};

}  // namespace dusk::engine::detail
