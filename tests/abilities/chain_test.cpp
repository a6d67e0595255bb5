// The lightning chain's links and hits, and the projectile spawn points' turns.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "abilities/components/LightningChainComponent.h"
#include "abilities/components/ProjectileSpawnPositionComponent.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// Checks a lightning chain that jumps from enemy to enemy and a component that hands out
// projectile spawn points in turn. For the chain, the fixture supplies the line segments and
// records each OnHit report as a target and an index, then tests set the jumps, activate it and
// step frames. A jump takes 0.1 s, or 6 frames, so the usual 30 frames outlast three jumps. The
// spawn points lie at different x values, so the x returned tells which point was used.
struct Hit {
    TargetRef target;
    int32_t index;
};

// A chain at the origin with three segments and links of 0.1 s.
class ChainTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        auto& owner = scene->CreateObject("Chain");
        chain = &owner.AddComponent<LightningChainComponent>();
        for (int i = 0; i < 3; ++i) {
            auto* s = &owner.CreateChild("Segment").AddComponent<engine::LineRenderer>();
            // Segments start hidden, so one found enabled later was shown by the chain itself.
            s->SetEnabled(false);
            chain->_segments.emplace_back(s);
        }
        chain->_jumpTime = 0.1f;
        chain->OnHit.AddLambda([this](TargetRef t, int32_t i) { hits.push_back({t, i}); });
    }
    TestUnit Enemy(float x, float y) {
        TestUnit e = MakeUnit(*scene, 100);
        e.object->transform().SetLocalPosition({x, y, 0});
        return e;
    }
    bool AnyShown() const {
        for (const auto& s : chain->_segments)
            if (s->enabled()) return true;
        return false;
    }
    engine::Scene* scene = nullptr;
    LightningChainComponent* chain = nullptr;
    std::vector<Hit> hits;
};

TEST_F(ChainTest, ThreeJumpsOverTwoEnemiesHitBothInOrderAndHideTheSegments) {
    // The far enemy is made first, so hitting in order of creation would fail.
    TestUnit far = Enemy(0, 3);
    TestUnit near = Enemy(0, 1);
    RunFrames(1);
    chain->SetJumps(3);
    chain->Activate();
    EXPECT_TRUE(chain->_segments[0]->enabled());
    // Three jumps are allowed but only two enemies exist: the chain must end after the second
    // without hitting one again. Indexes count from 1.
    RunFrames(30);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].target, near.health);
    EXPECT_EQ(hits[0].index, 1);
    EXPECT_EQ(hits[1].target, far.health);
    EXPECT_EQ(hits[1].index, 2);
    EXPECT_FALSE(AnyShown());
}

TEST_F(ChainTest, WithoutEnemiesNothingShowsAndNothingIsHit) {
    chain->SetJumps(3);
    chain->Activate();
    RunFrames(30);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(AnyShown());
}

TEST_F(ChainTest, AtEqualDistancesTheEarlierEnemyComesFirst) {
    TestUnit first = Enemy(1, 0);
    // Both are 1 away on opposite sides, so distance cannot decide and the order of creation must.
    Enemy(-1, 0);
    RunFrames(1);
    chain->SetJumps(1);
    chain->Activate();
    RunFrames(30);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].target, first.health);
}

TEST_F(ChainTest, ATargetDestroyedOnTheWayLeavesTheLinkAtItsLastPosition) {
    TestUnit target = Enemy(0, 2);
    RunFrames(1);
    chain->SetJumps(2);
    chain->Activate();
    RunFrames(2);
    target.object->transform().SetLocalPosition({1, 2, 0});
    // This frame lets the link follow the target to (1, 2) before it is destroyed. The segment
    // must then keep that end point, not the first position (0, 2).
    RunFrames(1);
    engine::Engine::Destroy(*target.object);
    RunFrames(30);
    // The jump still finishes and reports its hit, so listeners must expect a target reference
    // that is already empty.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FALSE(hits[0].target);  // the handle reads gone
    const engine::Vec3 end = chain->_segments[0]->GetPosition(1);
    EXPECT_FLOAT_EQ(end.x, 1);
    EXPECT_FLOAT_EQ(end.y, 2);
}

TEST_F(ChainTest, APreviewJumpsBetweenPointsWithinItsRanges) {
    chain->SetJumps(3);
    chain->_minRange = 1;
    chain->_maxRange = 2;
    // No enemies exist here, so the three hits come from the preview's own points. The flag must
    // be cleared at the end.
    chain->Preview();
    RunFrames(30);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_FALSE(AnyShown());
    EXPECT_FALSE(chain->_preview);
    const engine::Vec3 first = chain->_segments[0]->GetPosition(1);
    const float d = std::hypot(first.x, first.y);
    // The chain starts at the origin, so the length of the end point is the length of the first
    // jump. The small margin allows for float rounding.
    EXPECT_GE(d, 1 - 1e-4f);
    EXPECT_LE(d, 2 + 1e-4f);
}

class SpawnPointsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        auto& unit = scene->CreateObject("Unit");
        points = &unit.AddComponent<ProjectileSpawnPositionComponent>();
        for (float x : {1.0f, 2.0f, 3.0f}) {
            auto& p = unit.CreateChild("Point");
            p.transform().SetLocalPosition({x, 0, 0});
            points->spawnPositions.emplace_back(&p);
        }
    }
    engine::Scene* scene = nullptr;
    ProjectileSpawnPositionComponent* points = nullptr;
};

TEST_F(SpawnPointsTest, PointsAreHandedOutFromTheLastToTheFirstOverAndOver) {
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) xs.push_back(points->SpawnPosition().x);
    // Six calls over three points show the wrap: after the first point the turn goes back to the
    // last.
    EXPECT_EQ(xs, (std::vector<float>{3, 2, 1, 3, 2, 1}));
}

TEST_F(SpawnPointsTest, OnePointAlwaysAndNoneIsAnError) {
    // Shrinking keeps the first point, at x = 1, and repeated calls must stay on it. With an empty
    // list there is nothing to return, so the call throws.
    points->spawnPositions.resize(1);
    EXPECT_FLOAT_EQ(points->SpawnPosition().x, 1);
    EXPECT_FLOAT_EQ(points->SpawnPosition().x, 1);
    points->spawnPositions.clear();
    EXPECT_THROW(points->SpawnPosition(), std::logic_error);
}

}  // namespace
}  // namespace dusk::test
