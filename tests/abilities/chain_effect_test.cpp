// The bouncing chain: which units it reaches and reports, its links while extending, held and
// retracting, its warnings, and its hold on game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/components/ChainEffect.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/LineRenderer.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// A chain with six links of 0.1 s, a hold of 0.5 s and no pauses; the owner's search gives
// the nearest unit within 1.5 that the chain has not reached yet.
class ChainEffectTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        auto& owner = scene->CreateObject("Chain");
        chain = &owner.AddComponent<ChainEffect>();
        for (int i = 0; i < 6; ++i) {
            auto* l = &owner.CreateChild("Link").AddComponent<engine::LineRenderer>();
            chain->lines.emplace_back(l);
        }
        chain->chainFront = &owner.CreateChild("Front");
        chain->source = &owner.CreateChild("Tail");
        chain->durationOut = chain->durationIn = 0.1f;
        chain->lifetime = 0.5f;
    }
    TestUnit Unit(float x, float y) {
        TestUnit u = MakeUnit(*scene, 100, true, LookUpType::Minions);
        u.object->transform().SetLocalPosition({x, y, 0});
        units.push_back(u);
        return u;
    }
    bool Search(engine::Vec2 at, ITargetable*& out) {
        searchedFrom.push_back(at);
        out = nullptr;
        float best = 1.5f;
        for (const TestUnit& u : units) {
            ITargetable* t = u.health;
            if (!u.object || !t->IsValid() || std::find(hits.begin(), hits.end(), t) != hits.end())
                continue;
            const engine::Vec3 p = t->Position();
            const float d = std::hypot(p.x - at.x, p.y - at.y);
            if (d < best) {
                best = d;
                out = t;
            }
        }
        return out != nullptr;
    }
    void Cast(int bounces) {
        chain->Cast([this](engine::Vec2 p, ITargetable*& t) { return Search(p, t); },
                    [this](ITargetable* t) { hits.push_back(t); }, bounces);
    }
    int Shown() const {
        int n = 0;
        for (const auto& l : chain->lines) n += l->enabled() ? 1 : 0;
        return n;
    }
    bool Logged(const std::string& text) const {
        const auto lines = LogTexts();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    engine::Scene* scene = nullptr;
    ChainEffect* chain = nullptr;
    std::vector<TestUnit> units;
    std::vector<ITargetable*> hits;
    std::vector<engine::Vec2> searchedFrom;
};

struct ReachCase {
    std::string name;
    int bounces;
    int units;        // in a row, 1 apart, from x = 0.5
    size_t reached;   // in order along the row
    bool nextWarned;  // "Couldn't Find next target"
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }
class ChainReachTest : public ChainEffectTest, public ::testing::WithParamInterface<ReachCase> {};

// Catches a chain that reports a unit twice, skips one, overruns its bounces, or never lets go.
TEST_P(ChainReachTest, ReachesUnitsInOrderThenHoldsAndRetracts) {
    const ReachCase& c = GetParam();
    for (int i = 0; i < c.units; ++i) Unit(0.5f + static_cast<float>(i), 0);
    chain->lifetime = 1;
    RunFrames(1);
    Cast(c.bounces);
    EXPECT_EQ(hits.size(), std::min<size_t>(2, c.reached));  // two at once in the cast
    RunFrames(40);  // 0.67 s: every link out, into the hold of 1 s
    ASSERT_EQ(hits.size(), c.reached);
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i], units[i].health);
    EXPECT_TRUE(chain->IsActive());
    EXPECT_EQ(Shown(), static_cast<int>(c.reached) - 1);  // the links between the units
    EXPECT_EQ(Logged("Exiting: Couldn't Find next target"), c.nextWarned);
    RunFrames(120);
    EXPECT_FALSE(chain->IsActive());
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(chain->chainFront->activeSelf());
    EXPECT_EQ(hits.size(), c.reached);  // retracting reports nobody
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainReachTest,
    ::testing::Values(ReachCase{"TwoBouncesReachBothInTheCast", 2, 4, 2, false},
                      ReachCase{"FourBouncesOverFiveUnitsStopAtFour", 4, 5, 4, false},
                      ReachCase{"FiveBouncesOverThreeUnitsWarn", 5, 3, 3, true}),
    [](const auto& p) { return p.param.name; });

TEST_F(ChainEffectTest, WithoutASecondUnitTheChainNeverShowsAndWarns) {
    Unit(0.5f, 0);
    RunFrames(1);
    Cast(4);
    RunFrames(5);
    EXPECT_EQ(hits.size(), 1u);  // the first unit was already reported
    EXPECT_FALSE(chain->IsActive());
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(chain->chainFront->activeSelf());
    EXPECT_TRUE(Logged("Exiting: Couldn't find target"));
}

TEST_F(ChainEffectTest, ExtendingDrawsTheFrontLinkAndALoopClosesTheHeldRing) {
    for (int i = 0; i < 3; ++i) Unit(0.5f + static_cast<float>(i), 0);
    chain->loop = true;
    RunFrames(1);
    Cast(3);
    RunFrames(2);
    // Two reached and the head on its way to the third: the link between them and the head's.
    EXPECT_EQ(Shown(), 2);
    const engine::Vec3 head = chain->lines[1]->GetPosition(1);
    EXPECT_GT(head.x, 1.5f);
    EXPECT_LT(head.x, 2.5f);
    RunFrames(20);
    ASSERT_TRUE(chain->Waiting());
    EXPECT_EQ(Shown(), 3);  // two links and the one back to the first unit
    EXPECT_NEAR(chain->lines[2]->GetPosition(1).x, 0.5f, 1e-4);
}

TEST_F(ChainEffectTest, ASecondCastSearchesFromTheLastAnchor) {
    Unit(0.5f, 0);
    Unit(1.5f, 0);
    RunFrames(1);
    Cast(2);
    RunFrames(120);
    ASSERT_FALSE(chain->IsActive());
    hits.clear();
    searchedFrom.clear();
    Cast(2);
    ASSERT_FALSE(searchedFrom.empty());
    // The retraction ended on the last unit.
    EXPECT_NEAR(searchedFrom.front().x, 1.5f, 1e-4);
}

// A unit that dies before the head reaches it is let go: never reported, never linked.
TEST_F(ChainEffectTest, AUnitDestroyedOnTheWayIsLetGo) {
    for (int i = 0; i < 3; ++i) Unit(0.5f + static_cast<float>(i), 0);
    RunFrames(1);
    Cast(3);
    ASSERT_EQ(hits.size(), 2u);
    RunFrames(1);  // the third unit is queued
    engine::Engine::Destroy(*units[2].object);
    units[2].object = nullptr;
    RunFrames(10);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_TRUE(chain->Waiting());  // held over the two it has
    EXPECT_EQ(chain->ChainLength(), 2u);
}

// The battle pauses by time scale 0: the hold must not run out on the wall clock.
TEST_F(ChainEffectTest, APausedBattleHoldsTheChain) {
    Unit(0.5f, 0);
    Unit(1.5f, 0);
    RunFrames(1);
    Cast(2);
    RunFrames(2);
    ASSERT_TRUE(chain->Waiting());
    engine::Time::SetScale(0);
    RunFrames(120);
    EXPECT_TRUE(chain->Waiting());
    engine::Time::SetScale(1);
    RunFrames(120);
    EXPECT_FALSE(chain->IsActive());
}

}  // namespace
}  // namespace dusk::test
