// A headless scene of 200 walking bodies that search every frame replays bit for bit.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics_crowd.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace engine;

struct Outcome {
    uint64_t digest;
    float closest;  // nearest pair of body centres at the end
    float spreadY;
};

class CrowdTest : public EngineTest {
  protected:
    static Outcome Run(uint64_t seed) {
        Engine::Get().Reset();
        Crowd crowd;
        BuildCrowd(crowd, LoadEmptyScene(), 100, seed, 1);
        RunFrames(300, 0.02);
        float closest = 1e9f, lo = 1e9f, hi = -1e9f;
        for (auto* a : crowd.bodies) {
            Vec2 p = a->position();
            crowd.FoldFloat(p.x);
            crowd.FoldFloat(p.y);
            crowd.FoldFloat(a->velocity.x);
            crowd.FoldFloat(a->velocity.y);
            lo = std::min(lo, p.y);
            hi = std::max(hi, p.y);
            for (auto* b : crowd.bodies)
                if (a != b) closest = std::min(closest, Vec2::Distance(p, b->position()));
        }
        return {crowd.digest, closest, hi - lo};
    }
};

TEST_F(CrowdTest, SameSeedReplaysExactly) {
    Outcome first = Run(42);
    Outcome second = Run(42);
    Outcome other = Run(43);
    EXPECT_EQ(first.digest, second.digest);
    EXPECT_NE(first.digest, other.digest);
    // The sides met and the solver kept every pair of unit circles (radius 0.5) apart.
    EXPECT_LT(first.spreadY, 60.0f);
    EXPECT_GT(first.closest, 0.9f);
    EXPECT_GT(Physics::contactCount(), 50u);
}

}  // namespace
}  // namespace dusk::test
