#pragma once
// Random numbers. `Random` is the engine's shared generator: integer ranges exclude the upper
// end, float ranges and Value() include both ends. `SystemRandom` is a general generator
// seeded from the clock, or from the engine seed in deterministic (headless) runs.
#include <cstdint>

#include "engine/Math.h"

namespace dusk::engine {

// xoshiro128** state; small, fast and the same on every machine.
class RandomState {
  public:
    explicit RandomState(uint64_t seed = 0) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform in [0, n) without modulo bias; n == 0 gives 0.
    uint32_t Below(uint32_t n);

  private:
    uint32_t s_[4];
};

class Random {
  public:
    static void Seed(uint64_t seed);
    // [min, max): max is never returned; with max < min the result lies in (max, min].
    static int Range(int min, int max);
    // [min, max], both ends included.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float Value();
    // A point inside (or on) the unit disc.
    static Vec2 InsideUnitCircle();
    // Smooth 2D gradient noise, roughly in [0, 1].
    static float PerlinNoise(float x, float y);
    static RandomState& State();
};

class SystemRandom {
  public:
    SystemRandom();  // from the clock, or from the engine seed in deterministic runs
    explicit SystemRandom(int seed);
    int Next();                            // [0, INT32_MAX)
    int Next(int maxValue);                // [0, maxValue); 0 when maxValue <= 0
    int Next(int minValue, int maxValue);  // [minValue, maxValue)
    double NextDouble();                   // [0, 1)

    // Deterministic runs seed every new clock generator from this (plus a counter).
    static void SetDeterministicSeed(uint64_t seed);
    static void ClearDeterministicSeed();

  private:
    RandomState state_;
};

}  // namespace dusk::engine
