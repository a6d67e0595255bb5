#pragma once
// Random numbers for the battle's scenery and effects (map pieces, lightning, debris, bursts,
// wanderers). A generator of their own with a fixed start: they take nothing from the fight's
// shared generator, nor from the count the clock generators of a seeded run are seeded by, so a
// seeded battle plays the same with or without its scenery.
#include <cstdint>

#include "engine/Random.h"
#include "engine/Reset.h"

namespace dusk::battle::misc {

class SceneryRandom {
  public:
    // Each generator starts elsewhere (two houses need not leave the same rubble), in the same
    // order in every run from a process start or reset.
    SceneryRandom() : state_(0x5CE7E12Aull + 0x9E3779B97F4A7C15ull * ++*made_) {}
    explicit SceneryRandom(uint64_t seed) : state_(seed) {}
    // [0, n); 0 when n <= 0.
    int Below(int n) {
        return n > 0 ? static_cast<int>(state_.Below(static_cast<uint32_t>(n))) : 0;
    }
    // [0, 1).
    double Value() { return static_cast<double>(state_.NextU32()) / 4294967296.0; }

  private:
    engine::RandomState state_;
    static inline engine::ProcessValue<uint64_t> made_;
};

}  // namespace dusk::battle::misc
