// Overlap, circle, ray and distance queries: filters, result order and geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Shapes.h"
#include "tests/engine/physics_test_scene.h"

namespace dusk::test {
namespace {

using namespace engine;

std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->object().name);
    return out;
}

class QueryTest : public SceneTest {
  protected:
    CircleCollider& Circle(const std::string& name, Vec2 at, float radius = 0.5f,
                           const char* layer = "Default", bool trigger = false) {
        auto& o = Make(name, at);
        o.layer = PhysicsLayers::NameToLayer(layer);
        auto& c = o.AddComponent<CircleCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        return c;
    }
};

struct FilterCase {
    const char* name;
    std::vector<const char*> layers;
    bool useTriggers;
    std::vector<std::string> expected;
};
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class OverlapFilterTest : public QueryTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(OverlapFilterTest, FindsWhatTheFilterAllows) {
    const FilterCase& fc = GetParam();
    // Created so that ids run against position and name order.
    Circle("touching", {1.5f, 0}, 0.5f, "enemy");  // exactly touches the query circle
    Circle("apart", {1.51f, 0}, 0.5f, "enemy");    // a hair away
    Circle("minion", {0, 0.5f}, 0.5f, "minion");
    Circle("enemyTrigger", {-0.5f, 0}, 0.5f, "enemy", true);
    Circle("enemy", {0.5f, 0}, 0.5f, "enemy");
    Circle("disabled", {0, 0}, 0.5f, "enemy").SetEnabled(false);
    Circle("inactive", {0, 0}, 0.5f, "enemy").object().SetActive(false);
    Engine::Destroy(Circle("dying", {0, 0}, 0.5f, "enemy").object());
    auto& resting = Circle("notSimulated", {0, 0}, 0.5f, "enemy");
    resting.object().AddComponent<Rigidbody>().simulated = false;
    auto& query = Circle("query", {0, 0}, 1.0f, "enemy");

    ContactFilter filter;
    filter.layerMask = 0;
    for (auto* l : fc.layers) filter.layerMask |= PhysicsLayers::GetMask({l});
    filter.useTriggers = fc.useTriggers;
    std::vector<Collider*> found{&query};  // stale content must go
    int n = Physics::OverlapCollider(query, filter, found);
    EXPECT_EQ(n, static_cast<int>(found.size()));
    EXPECT_EQ(Names(found), fc.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapFilterTest,
    ::testing::Values(
        FilterCase{"EnemyWithTriggers", {"enemy"}, true, {"touching", "enemyTrigger", "enemy"}},
        FilterCase{"EnemySolidOnly", {"enemy"}, false, {"touching", "enemy"}},
        FilterCase{"Minion", {"minion"}, true, {"minion"}},
        FilterCase{
            "Both", {"enemy", "minion"}, true, {"touching", "minion", "enemyTrigger", "enemy"}},
        FilterCase{"LayerNotUsed", {"wall"}, true, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(QueryTest, OverlapCircleTakesAMask) {
    Circle("b", {2, 0}, 0.5f, "enemy");
    Circle("a", {-2, 0}, 0.5f, "enemy", true);
    Circle("m", {0, 0}, 0.5f, "minion");
    std::vector<Collider*> found;
    Physics::OverlapCircle({0, 0}, 1.5f, PhysicsLayers::GetMask({"enemy"}), found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"b", "a"}));
    Physics::OverlapCircle({0, 0}, 1.5f, PhysicsLayers::kAll, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"b", "a", "m"}));
}

TEST_F(QueryTest, QueryShapeIsCurrentOthersAsLastStepped) {
    auto& query = Circle("query", {0, 0}, 0.5f);
    auto& target = Circle("target", {3, 0}, 0.5f);
    std::vector<Collider*> found;
    EXPECT_EQ(Physics::OverlapCollider(query, {}, found), 0);
    // A bigger reach counts at once, without waiting for a step.
    query.radius = 2.6f;
    EXPECT_EQ(Physics::OverlapCollider(query, {}, found), 1);
    // A fixed collider moved by its transform is seen where it is after the next step.
    target.object().transform().SetLocalPosition({10, 0});
    EXPECT_EQ(Physics::OverlapCollider(query, {}, found), 1);
    Steps(1);
    EXPECT_EQ(Physics::OverlapCollider(query, {}, found), 0);
}

TEST_F(QueryTest, ChildCollidersRideOnTheParentBody) {
    auto& unit = Make("unit");
    auto& body = unit.AddComponent<Rigidbody>();
    auto& reach = unit.CreateChild("reach");
    reach.transform().SetLocalPosition({0, 1});
    auto& reachCircle = reach.AddComponent<CircleCollider>();
    reachCircle.isTrigger = true;
    EXPECT_EQ(reachCircle.attachedRigidbody(), &body);
    Circle("target", {5, 1}, 0.5f);
    std::vector<Collider*> found;
    body.velocity = {50, 0};
    Steps(5);  // 5 units to the right
    EXPECT_NEAR(reachCircle.worldCenter().x, 5.0f, 1e-3f);
    Physics::OverlapCircle({5, 1}, 0.1f, PhysicsLayers::kAll, found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"reach", "target"}));
    // Without its body the child is a fixed collider of its own.
    body.SetEnabled(false);
    EXPECT_EQ(reachCircle.attachedRigidbody(), nullptr);
    EXPECT_TRUE(reachCircle.registered());
}

TEST_F(QueryTest, RayHitsComeByDistanceThenId) {
    auto& far = Make("farBox", {4, 0});
    far.AddComponent<BoxCollider>().size = {1, 4};
    Circle("twinB", {1, 0});  // same distance as twinA, created first
    Circle("twinA", {1, 0});
    Circle("near", {-2, 0});
    Circle("offLine", {0, 3});
    Circle("enemy", {2.5f, 0}, 0.2f, "enemy");
    Circle("beyond", {20, 0});
    std::vector<RaycastHit> hits;
    Physics::RaycastAll({-5, 0}, {2, 0}, 12, PhysicsLayers::GetMask({"Default"}), hits);
    std::vector<std::string> order;
    for (auto& h : hits) order.push_back(h.collider->object().name);
    EXPECT_EQ(order, (std::vector<std::string>{"near", "twinB", "twinA", "farBox"}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hits[3].distance, 8.5f, 1e-5f);
    EXPECT_NEAR(hits[3].normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hits[3].point.x, 3.5f, 1e-5f);
}

TEST_F(QueryTest, RayStartingInsideHitsAtZero) {
    Circle("home", {0, 0}, 1);
    Circle("next", {3, 0}, 1);
    std::vector<RaycastHit> hits;
    Physics::RaycastAll({0.2f, 0}, {1, 0}, 10, PhysicsLayers::kAll, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->object().name, "home");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_NEAR(hits[1].distance, 1.8f, 1e-5f);
    EXPECT_EQ(Physics::RaycastAll({0, 0}, {0, 0}, 10, PhysicsLayers::kAll, hits), 0);
}

struct DistanceCase {
    const char* name;
    bool aBox;
    Vec2 aAt;
    float aRotation;
    bool bBox;
    Vec2 bAt;
    float expected;
};
void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

class DistanceTest : public QueryTest, public ::testing::WithParamInterface<DistanceCase> {};

TEST_P(DistanceTest, SignedGap) {
    const DistanceCase& d = GetParam();
    auto make = [&](const char* name, bool box, Vec2 at, float rot) -> Collider& {
        auto& o = Make(name, at);
        o.transform().SetLocalRotation(rot);
        if (box) return o.AddComponent<BoxCollider>();  // 1 x 1
        return o.AddComponent<CircleCollider>();        // radius 0.5
    };
    Collider& a = make("a", d.aBox, d.aAt, d.aRotation);
    Collider& b = make("b", d.bBox, d.bAt, 0);
    EXPECT_NEAR(Physics::Distance(a, b), d.expected, 1e-4f);
    EXPECT_NEAR(Physics::Distance(b, a), d.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceTest,
    ::testing::Values(
        DistanceCase{"CirclesApart", false, {0, 0}, 0, false, {3, 0}, 2.0f},
        DistanceCase{"CirclesTouching", false, {0, 0}, 0, false, {1, 0}, 0.0f},
        DistanceCase{"CirclesOverlapping", false, {0, 0}, 0, false, {0.4f, 0}, -0.6f},
        DistanceCase{"CircleBoxApart", true, {0, 0}, 0, false, {2, 0}, 1.0f},
        DistanceCase{"CircleBoxInside", true, {0, 0}, 0, false, {0.25f, 0}, -0.75f},
        DistanceCase{"BoxesApart", true, {0, 0}, 0, true, {3, 0}, 2.0f},
        DistanceCase{"BoxesOverlapping", true, {0, 0}, 0, true, {0.8f, 0}, -0.2f},
        // A corner of the turned box points at the other: gap 2.5 - 0.5 - sqrt(0.5).
        DistanceCase{"TurnedBoxCorner", true, {0, 0}, 45, true, {2.5f, 0}, 2.0f - 0.70710678f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(QueryTest, BoundsAndWorldRadiusFollowScaleOffsetAndTurn) {
    auto& o = Make("o", {10, 0});
    o.transform().SetLocalScale({2, 3, 1});
    auto& c = o.AddComponent<CircleCollider>();
    c.offset = {1, 0};
    EXPECT_FLOAT_EQ(c.worldRadius(), 1.5f);
    EXPECT_EQ(c.bounds(), (Bounds{{10.5f, -1.5f}, {13.5f, 1.5f}}));
    auto& b = Make("b");
    b.transform().SetLocalRotation(90);
    auto& box = b.AddComponent<BoxCollider>();
    box.size = {4, 2};
    Bounds bb = box.bounds();
    EXPECT_NEAR(bb.min.x, -1, 1e-5f);
    EXPECT_NEAR(bb.max.y, 2, 1e-5f);
    // Touching boxes intersect.
    EXPECT_TRUE((Bounds{{0, 0}, {1, 1}}).Intersects(Bounds{{1, 0}, {2, 1}}));
    EXPECT_FALSE((Bounds{{0, 0}, {1, 1}}).Intersects(Bounds{{1.001f, 0}, {2, 1}}));
}

TEST_F(QueryTest, BodySwitchedBackOnIsFoundFromTheNextStep) {
    auto& c = Circle("resting", {0, 0}, 0.5f, "enemy");
    auto& rb = c.object().AddComponent<Rigidbody>();
    rb.simulated = false;
    Steps(1);
    std::vector<Collider*> found;
    rb.simulated = true;
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 1, PhysicsLayers::kAll, found), 0);
    Steps(1);
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 1, PhysicsLayers::kAll, found), 1);
}

// Nothing moves, but a collider's own fields change: the next step builds the new shape, for a
// fixed collider and for one riding on a resting body alike.
struct ResizeCase {
    const char* name;
    bool box;
    bool onBody;
    std::function<void(Collider&)> grow;
};
void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }

class ResizeTest : public QueryTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizeTest, AFieldChangeReachesTheWorldWithoutAMove) {
    const ResizeCase& rc = GetParam();
    auto& o = Make("shape");
    if (rc.onBody) o.AddComponent<Rigidbody>();
    Collider& c = rc.box ? static_cast<Collider&>(o.AddComponent<BoxCollider>())
                         : static_cast<Collider&>(o.AddComponent<CircleCollider>());
    Steps(2);
    std::vector<Collider*> found;
    EXPECT_EQ(Physics::OverlapCircle({1.5f, 0}, 0.1f, PhysicsLayers::kAll, found), 0);
    rc.grow(c);
    Steps(1);
    EXPECT_EQ(Physics::OverlapCircle({1.5f, 0}, 0.1f, PhysicsLayers::kAll, found), 1);
    Steps(3);
    EXPECT_EQ(Physics::OverlapCircle({1.5f, 0}, 0.1f, PhysicsLayers::kAll, found), 1);
    EXPECT_NEAR(c.shapeInWorld().center.x, c.worldCenter().x, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ResizeTest,
    ::testing::Values(ResizeCase{"FixedBoxSize", true, false,
                                 [](Collider& c) {
                                     static_cast<BoxCollider&>(c).size = {4, 1};
                                 }},
                      ResizeCase{"RidingBoxSize", true, true,
                                 [](Collider& c) {
                                     static_cast<BoxCollider&>(c).size = {4, 1};
                                 }},
                      ResizeCase{"FixedCircleRadius", false, false,
                                 [](Collider& c) { static_cast<CircleCollider&>(c).radius = 2; }},
                      ResizeCase{"RidingCircleRadius", false, true,
                                 [](Collider& c) { static_cast<CircleCollider&>(c).radius = 2; }},
                      ResizeCase{"FixedOffset", false, false,
                                 [](Collider& c) {
                                     c.offset = {1.5f, 0};
                                 }},
                      ResizeCase{"RidingOffset", true, true,
                                 [](Collider& c) {
                                     c.offset = {1.5f, 0};
                                 }}),
    [](const auto& param) { return std::string(param.param.name); });

// Searches keep their own per-layer trees, caught up lazily; whatever moves, switches layer,
// leaves or returns, a search must give what a walk over every collider as the world last saw
// it gives.
struct ChurnCase {
    const char* name;
    int searchEvery;  // steps between searches, so trees fall behind by several steps
    std::function<void(int step, std::vector<Collider*>& units)> churn;
};
void PrintTo(const ChurnCase& c, std::ostream* os) { *os << c.name; }

class SearchChurnTest : public QueryTest, public ::testing::WithParamInterface<ChurnCase> {};

TEST_P(SearchChurnTest, SearchesMatchEveryColliderAsLastSeen) {
    const ChurnCase& cc = GetParam();
    const char* layers[] = {"enemy", "minion", "range"};
    std::vector<Collider*> units;
    for (int i = 0; i < 36; ++i) {
        const float x = static_cast<float>(i % 6) - 2.5f, y = static_cast<float>(i / 6) - 2.5f;
        auto& c = Circle(fmt::format("u{}", i), {x, y}, 0.3f, layers[i % 3], i % 5 == 0);
        if (i % 4 != 3) {
            auto& rb = c.object().AddComponent<Rigidbody>();
            rb.velocity = {static_cast<float>(i % 7) - 3.0f, static_cast<float>(i % 3) - 1.0f};
        }
        units.push_back(&c);
    }
    const uint32_t masks[] = {PhysicsLayers::GetMask({"enemy"}), PhysicsLayers::GetMask({"minion"}),
                              PhysicsLayers::GetMask({"enemy", "range"}), PhysicsLayers::kAll};
    auto expected = [&](Vec2 at, float r, uint32_t mask) {
        physics_detail::WorldShape q;
        q.center = at;
        q.radius = r;
        std::vector<Collider*> out;
        for (Collider* c : units) {
            if (!c || !c->registered() || c->destroyRequested()) continue;
            if (!(mask & PhysicsLayers::MaskOf(c->object().layer))) continue;
            const Rigidbody* rb = c->attachedRigidbody();
            if (rb && !rb->simulated) continue;
            if (physics_detail::Overlap(q, c->shapeInWorld())) out.push_back(c);
        }
        std::sort(out.begin(), out.end(),
                  [](const Collider* a, const Collider* b) { return a->id() < b->id(); });
        return out;
    };
    std::vector<Collider*> found;
    for (int step = 0; step < 60; ++step) {
        cc.churn(step, units);
        Steps(1);
        // What the world saw of each is where its object put it, searched or not.
        for (Collider* c : units) {
            if (!c || !c->registered()) continue;
            ASSERT_NEAR(c->shapeInWorld().center.x, c->worldCenter().x, 1e-4f)
                << c->object().name << " at step " << step;
            ASSERT_NEAR(c->shapeInWorld().center.y, c->worldCenter().y, 1e-4f)
                << c->object().name << " at step " << step;
        }
        if (step % cc.searchEvery != 0) continue;
        for (int k = 0; k < 9; ++k) {
            const Vec2 at{static_cast<float>(k % 3) * 2.0f - 2.0f,
                          static_cast<float>(k / 3) * 2.0f - 2.0f};
            for (uint32_t mask : masks) {
                Physics::OverlapCircle(at, 1.2f, mask, found);
                ASSERT_EQ(found, expected(at, 1.2f, mask))
                    << "step " << step << " at " << at.x << "," << at.y << " mask " << mask;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchChurnTest,
    ::testing::Values(
        ChurnCase{"MovingEveryStep", 1, [](int, std::vector<Collider*>&) {}},
        ChurnCase{"MovingUnsearchedForSteps", 7, [](int, std::vector<Collider*>&) {}},
        ChurnCase{"FixedOnesMovedByTransform", 3,
                  [](int step, std::vector<Collider*>& units) {
                      for (size_t i = 3; i < units.size(); i += 4)
                          units[i]->object().transform().SetLocalPosition(
                              {static_cast<float>((step * 7 + static_cast<int>(i)) % 9) - 4.0f,
                               static_cast<float>((step + static_cast<int>(i)) % 5) - 2.0f, 0});
                  }},
        ChurnCase{"RestingBodiesAndFixedOnesMovedNowAndThen", 5,
                  [](int step, std::vector<Collider*>& units) {
                      for (size_t i = 0; i < units.size(); ++i) {
                          auto* rb = units[i]->object().GetComponent<Rigidbody>();
                          if (step == 0 && rb) rb->simulated = i % 2 == 0;
                          if ((step + static_cast<int>(i)) % 11 != 0) continue;
                          units[i]->object().transform().SetLocalPosition(
                              {static_cast<float>((step + static_cast<int>(i) * 3) % 7) - 3.0f,
                               static_cast<float>((step * 3 + static_cast<int>(i)) % 5) - 2.0f, 0});
                      }
                  }},
        ChurnCase{"SwitchingLayers", 2,
                  [](int step, std::vector<Collider*>& units) {
                      const char* names[] = {"enemy", "minion", "range", "Default"};
                      for (size_t i = static_cast<size_t>(step % 3); i < units.size(); i += 3)
                          units[i]->object().layer =
                              PhysicsLayers::NameToLayer(names[(step + i) % 4]);
                  }},
        ChurnCase{"LeavingAndReturning", 2,
                  [](int step, std::vector<Collider*>& units) {
                      for (size_t i = static_cast<size_t>(step % 5); i < units.size(); i += 5)
                          units[i]->SetEnabled(!units[i]->enabled());
                      for (size_t i = static_cast<size_t>(step % 4); i < units.size(); i += 9)
                          if (auto* rb = units[i]->object().GetComponent<Rigidbody>())
                              rb->simulated = !rb->simulated;
                  }},
        ChurnCase{"Destroyed", 1,
                  [](int step, std::vector<Collider*>& units) {
                      if (step % 4 != 1) return;
                      const size_t i = static_cast<size_t>(step * 5) % units.size();
                      if (!units[i]) return;
                      Engine::DestroyNow(units[i]->object());
                      units[i] = nullptr;
                  }}),
    [](const auto& param) { return std::string(param.param.name); });

// The trees' boxes reach past the shapes by their size, so a shape is put back only once it
// leaves its box or its box is far too large for it.
INSTANTIATE_TEST_SUITE_P(
    LooseBoxes, SearchChurnTest,
    ::testing::Values(ChurnCase{"CreepingThenStopping", 1,
                                [](int step, std::vector<Collider*>& units) {
                                    for (Collider* c : units)
                                        if (auto* rb = c->object().GetComponent<Rigidbody>())
                                            rb->velocity = step < 40 ? rb->velocity * 0.9f : Vec2{};
                                }},
                      ChurnCase{"GrowingPastAndShrinkingWellInside", 1,
                                [](int step, std::vector<Collider*>& units) {
                                    const float r =
                                        step % 10 < 5 ? 0.3f + 0.25f * static_cast<float>(step % 5)
                                                      : 0.05f;
                                    for (size_t i = 0; i < units.size(); i += 2)
                                        static_cast<CircleCollider*>(units[i])->radius = r;
                                }},
                      ChurnCase{"JumpingFarAndBack", 1,
                                [](int step, std::vector<Collider*>& units) {
                                    const float by = step % 2 ? -500.0f : 500.0f;
                                    for (size_t i = static_cast<size_t>(step % 3); i < units.size();
                                         i += 3) {
                                        Transform& moved = units[i]->object().transform();
                                        moved.SetPosition(moved.position() + Vec3{by, 0, 0});
                                    }
                                }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
