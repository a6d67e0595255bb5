/*
 * Maps one process-wide generator's draws onto ranges.
 */
#include "core/util/DecorationRandom.h"

#include <cstdint>

#include "engine/Random.h"
#include "engine/Reset.h"

namespace dusk {

namespace {
engine::RandomState& State() {
    static engine::ProcessValue<engine::RandomState> state{uint64_t{0x646563}};
    return *state;
}
}  // namespace

int DecorationRandom::Range(int min, int max) {
    // Otherwise a negative width would turn into a huge unsigned bound.
    if (max <= min) return min;
    return min + static_cast<int>(State().Below(static_cast<uint32_t>(max - min)));
}

float DecorationRandom::Range(float min, float max) {
    // The largest draw gives exactly 1, which makes max reachable.
    const float t = static_cast<float>(State().NextU32()) / 4294967295.0f;
    return min + (max - min) * t;
}

}  // namespace dusk
