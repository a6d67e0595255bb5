#include "engine/Random.h"

#include <chrono>
#include <cmath>
#include <optional>

#include "engine/Reset.h"

namespace dusk::engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void RandomState::Seed(uint64_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t RandomState::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

uint32_t RandomState::Below(uint32_t n) {
    if (n == 0) return 0;
    // Lemire's multiply-and-reject.
    uint64_t m = static_cast<uint64_t>(NextU32()) * n;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < n) {
        uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * n;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

// --- shared generator ---------------------------------------------------------------------

RandomState& Random::State() {
    static RandomState state(0);
    return state;
}

void Random::Seed(uint64_t seed) { State().Seed(seed); }

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) {
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(State().Below(span)));
    }
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    return static_cast<int>(min - static_cast<int64_t>(State().Below(span)));
}

float Random::Value() {
    // 24 bits over 2^24 - 1 steps: both 0 and 1 can come out.
    return static_cast<float>(State().NextU32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Random::InsideUnitCircle() {
    float angle = Value() * 2 * kPi;
    float r = std::sqrt(Value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

namespace {
// Ken Perlin's reference permutation.
constexpr uint8_t kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};
int P(int i) { return kPerm[i & 255]; }
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}
}  // namespace

float Random::PerlinNoise(float x, float y) {
    float fx = std::floor(x), fy = std::floor(y);
    int xi = static_cast<int>(fx), yi = static_cast<int>(fy);
    float xf = x - fx, yf = y - fy;
    float u = Fade(xf), v = Fade(yf);
    int aa = P(P(xi) + yi), ab = P(P(xi) + yi + 1);
    int ba = P(P(xi + 1) + yi), bb = P(P(xi + 1) + yi + 1);
    float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u);
    float x2 = LerpUnclamped(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u);
    float n = LerpUnclamped(x1, x2, v);  // about [-1, 1]
    return Clamp01((n + 1) * 0.5f);
}

// --- general generator --------------------------------------------------------------------

namespace {
struct DeterministicSeed {
    std::optional<uint64_t> seed;
    uint64_t counter = 0;
};
// The seed outlives a reset; the count of generators made from it starts again.
DeterministicSeed& Det() {
    static auto seed =
        ProcessValue<DeterministicSeed>::ResetBy([](DeterministicSeed& d) { d.counter = 0; });
    return *seed;
}
}  // namespace

void SystemRandom::SetDeterministicSeed(uint64_t seed) {
    Det().seed = seed;
    Det().counter = 0;
}
void SystemRandom::ClearDeterministicSeed() { Det().seed.reset(); }

SystemRandom::SystemRandom() {
    auto& d = Det();
    if (d.seed) {
        state_.Seed(*d.seed * 1000003u + ++d.counter);
    } else {
        state_.Seed(static_cast<uint64_t>(
            std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    }
}

SystemRandom::SystemRandom(int seed) : state_(static_cast<uint64_t>(static_cast<uint32_t>(seed))) {}

int SystemRandom::Next() { return static_cast<int>(state_.Below(0x7FFFFFFFu)); }

int SystemRandom::Next(int maxValue) {
    return maxValue <= 0 ? 0 : static_cast<int>(state_.Below(static_cast<uint32_t>(maxValue)));
}

int SystemRandom::Next(int minValue, int maxValue) {
    if (maxValue <= minValue) return minValue;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxValue) - minValue);
    return static_cast<int>(minValue + static_cast<int64_t>(state_.Below(span)));
}

double SystemRandom::NextDouble() {
    uint64_t hi = state_.NextU32() >> 5, lo = state_.NextU32() >> 6;  // 53 bits
    return static_cast<double>((hi << 26) | lo) / 9007199254740992.0;
}

}  // namespace dusk::engine
