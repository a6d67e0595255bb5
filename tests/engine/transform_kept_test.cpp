// Kept world values: the very bits a composition from the locals gives, at every level below a
// change, across new parents and destroyed ones; writes that change nothing compose nothing.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "tests/engine/composed_point.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace engine;

// Each NaN the tests write comes from this one constant, so writing it twice stores identical
// bits. WritesOfTheSameBitsChangeNothing depends on that.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Walks up the parents and inserts each at the front, so chain[0] is the root and the last entry
// is `t` itself. The chain is never empty, which lets the callers read chain[0] unchecked.
std::vector<const Transform*> KeptRefRootFirst(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* u = &t; u; u = u->parent()) chain.insert(chain.begin(), u);
    return chain;
}

float KeptRefRotation(const Transform& t) {
    const auto chain = KeptRefRootFirst(t);
    float r = chain[0]->localRotation();
    for (size_t i = 1; i < chain.size(); ++i) r = r + chain[i]->localRotation();
    return r;
}

// Multiplies root first, for the same rounding reason as the rotation. In TurnedAndScaled x goes
// 1.5, then 1.5 * 2 = 3, then about 0.9.
Vec3 KeptRefScale(const Transform& t) {
    const auto chain = KeptRefRootFirst(t);
    Vec3 s = chain[0]->localScale();
    for (size_t i = 1; i < chain.size(); ++i) s = Vec3::Scale(s, chain[i]->localScale());
    return s;
}

// An object's own position is its local one placed in its parent (not the origin through its
// own level: that would lose a minus zero or pick up a NaN scale).
Vec3 KeptRefPosition(const Transform& t) {
    // A root has no level above it to pass through, so its local position must come back
    // untouched, down to the sign of a zero.
    return t.parent() ? ComposedPoint(*t.parent(), t.localPosition()) : t.localPosition();
}

// Comparing floats with == would reject a NaN against itself and accept -0.0 as 0.0. As bits,
// equal NaNs match, and the zeros differ: 0x80000000 against 0.
uint32_t KeptBits(float v) { return std::bit_cast<uint32_t>(v); }

// EXPECT rather than ASSERT, so one wrong component does not hide the other two.
void ExpectKeptBits(Vec3 got, Vec3 want) {
    EXPECT_EQ(KeptBits(got.x), KeptBits(want.x));
    EXPECT_EQ(KeptBits(got.y), KeptBits(want.y));
    EXPECT_EQ(KeptBits(got.z), KeptBits(want.z));
}

// Every query of `t` against the definition, bit for bit (NaNs included).
void ExpectComposedAsDefined(const Transform& t) {
    SCOPED_TRACE(t.object().Path());
    // No component is zero, so a scale or turn applied wrongly on one axis is not masked by a zero
    // input.
    const Vec3 point{0.5f, -2, 1};
    ExpectKeptBits(t.position(), KeptRefPosition(t));
    ExpectKeptBits(t.TransformPoint(point), ComposedPoint(t, point));
    EXPECT_EQ(KeptBits(t.rotation()), KeptBits(KeptRefRotation(t)));
    ExpectKeptBits(t.lossyScale(), KeptRefScale(t));
    // Filled by the TransformPoint overload below, which hands out the pose along with the point.
    // The loop then holds it to the same reference as t.pose(), so the two ways of getting a pose
    // cannot drift apart.
    Transform::Pose viaPoint;
    ExpectKeptBits(t.TransformPoint(point, viaPoint), ComposedPoint(t, point));
    for (const Transform::Pose& pose : {t.pose(), viaPoint}) {
        ExpectKeptBits(pose.position, KeptRefPosition(t));
        EXPECT_EQ(KeptBits(pose.rotation), KeptBits(KeptRefRotation(t)));
        ExpectKeptBits(pose.lossyScale, KeptRefScale(t));
    }
    // Up is (0, 1) turned by the summed rotation alone; scale, even a negative one, plays no part
    // in it.
    const Vec2 up = Rotate({0, 1}, KeptRefRotation(t));
    ExpectKeptBits(Vec3(t.up()), Vec3(up));
}

class KeptTransformTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }
    // Null until SetUp has run; it points at the scene LoadEmptyScene returns, which the fixture
    // does not delete.
    Scene* scene = nullptr;
};

// The local values of one level, in the order the case tables list them: position, rotation in
// degrees, scale.
struct KeptLevel {
    Vec3 position;
    float rotation;
    Vec3 scale;
};

// A case needs at least two levels, because the test hangs its side branch off chain[1]. The name
// becomes part of the test's name, so it must be unique and made of characters googletest accepts
// there.
struct KeptChainCase {
    const char* name;
    std::vector<KeptLevel> levels;  // root first
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeptChainCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const KeptChainCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes in through WithParamInterface, so KeptTransformTest itself stays free of
// parameters and the TEST_F tests below can use it directly.
class KeptChainTest : public KeptTransformTest,
                      public ::testing::WithParamInterface<KeptChainCase> {};

// A chain with a side branch off its second level; each change anywhere is seen, exactly, by
// every level below it, all of which were fresh before it.
TEST_P(KeptChainTest, EveryLevelBelowAChangeComposesAsDefined) {
    const KeptChainCase& kc = GetParam();
    std::vector<SceneObject*> chain;
    for (size_t i = 0; i < kc.levels.size(); ++i) {
        SceneObject& o =
            i == 0 ? scene->CreateObject("l0") : chain.back()->CreateChild("l" + std::to_string(i));
        o.transform().SetLocalPosition(kc.levels[i].position);
        o.transform().SetLocalRotation(kc.levels[i].rotation);
        o.transform().SetLocalScale(kc.levels[i].scale);
        chain.push_back(&o);
    }
    // The branch shares only the first two levels with the chain. A change to either must reach
    // `side` and its leaf as well, while a move of the chain's last level must leave them as they
    // were.
    SceneObject& side = chain[1]->CreateChild("side");
    side.transform().SetLocalPosition({-0.25f, 0.75f, 0});
    side.transform().SetLocalRotation(-30);
    SceneObject& sideLeaf = side.CreateChild("leaf");
    sideLeaf.transform().SetLocalPosition({1, 0, 0});
    std::vector<SceneObject*> all = chain;
    all.push_back(&side);
    all.push_back(&sideLeaf);
    auto checkAll = [&] {
        for (SceneObject* o : all) ExpectComposedAsDefined(o->transform());
    };
    const size_t last = chain.size() - 1;
    // The changes run in order and are not undone, so each works on what the earlier ones left.
    // The order matters for the odd cases: the NaN root position is checked as built, before "root
    // moves" overwrites it, and the zero scale in the middle is checked until "second level
    // scales" replaces it with (2, -0.5, 3).
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"as built", [] {}},
        {"root moves",
         [&] {
             chain[0]->transform().SetLocalPosition({7, 3, 1});
         }},
        {"second level turns", [&] { chain[1]->transform().SetLocalRotation(123.4f); }},
        {"second level scales",
         [&] {
             chain[1]->transform().SetLocalScale({2, -0.5f, 3});
         }},
        {"leaf moves",
         [&] {
             chain[last]->transform().SetLocalPosition({-9.125f, 0.5f, 0});
         }},
        {"root to minus zero",
         [&] {
             chain[0]->transform().SetLocalPosition({-0.0f, 0, 0});
         }},
        {"root turns back", [&] { chain[0]->transform().SetLocalRotation(kc.levels[0].rotation); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        checkAll();
        // Read after the first check, which may have had to compose what the change made stale.
        // The second check asks the same questions and must leave the count alone. The counter
        // belongs to the class, not to one transform, so composing elsewhere in between would show
        // here too.
        const uint64_t composed = Transform::compositions();
        checkAll();
        EXPECT_EQ(Transform::compositions(), composed) << "asked again with nothing changed";
    }
}

// Each row is one level, root first. The lambda at the end names the tests after their cases, so a
// failure reads as TurnedAndScaled and not as an index.
INSTANTIATE_TEST_SUITE_P(
    Chains, KeptChainTest,
    ::testing::Values(KeptChainCase{"TurnedAndScaled",
                                    {{{3.3f, -1.7f, 0.5f}, 37, {1.5f, -0.5f, 1}},
                                     {{0.7f, 0.2f, 0.1f}, -12, {2, 2, 1}},
                                     {{1, 1, 0}, 200, {0.3f, 0.3f, 1}}}},
                      KeptChainCase{"ZeroScaleInTheMiddle",
                                    {{{1, 2, 0}, 10, {1, 1, 1}},
                                     {{0.5f, 0, 0}, 45, {0, 2, 1}},
                                     {{3, -1, 0}, 0, {1, 1, 1}}}},
                      KeptChainCase{"NaNPositionAtTheRoot",
                                    {{{kNaN, 1, 0}, 0, {1, 1, 1}},
                                     {{1, 0, 0}, 90, {1, 1, 1}},
                                     {{0, 1, 0}, 0, {2, 2, 2}}}},
                      KeptChainCase{"NaNRotationAndScale",
                                    {{{0, 0, 0}, 15, {1, 1, 1}},
                                     {{1, 1, 0}, kNaN, {1, kNaN, 1}},
                                     {{0.25f, 0, 0}, 5, {1, 1, 1}}}},
                      // Grouping levels (scale 1, no turn, at the origin) with odd values
                      // passing through them: minus zeros, a denormal, infinity, NaN.
                      KeptChainCase{"IdentityLevelsUnderMinusZeros",
                                    {{{0, 0, 0}, 0, {1, 1, 1}},
                                     {{0, 0, 0}, 0, {1, 1, 1}},
                                     {{-0.0f, -0.0f, -0.0f}, 0, {1, 1, 1}},
                                     {{0, 0, 0}, 0, {1, 1, 1}},
                                     {{0, 1e-40f, 0}, 360, {1, 1, 1}},
                                     {{0, 0, 0}, 0, {1, 1, 1}}}},
                      KeptChainCase{"IdentityLevelsUnderInfinityAndNaN",
                                    {{{0, 0, 0}, 0, {1, 1, 1}},
                                     {{0, 0, 0}, 0, {1, 1, 1}},
                                     {{kInf, -0.0f, -0.0f}, 0, {1, 1, 1}},
                                     {{0, 0, 0}, 0, {1, 1, 1}},
                                     {{kNaN, 0, 0}, 0, {1, 1, 1}},
                                     {{0, 0, 0}, 0, {1, 1, 1}}}},
                      KeptChainCase{"DeepWithLargeAngles",
                                    {{{0, 0, 0}, 1e6f, {1, 1, 1}},
                                     {{0.1f, 0.2f, 0}, -7.5f, {1.01f, 0.99f, 1}},
                                     {{0.3f, 0, 0}, 359.9f, {1, 1, 1}},
                                     {{-0.4f, 0.1f, 0}, 1, {0.5f, 0.5f, 1}},
                                     {{0, 0.7f, 0}, -720, {-1, 1, 1}},
                                     {{0.05f, 0.05f, 0.05f}, 33, {3, 3, 3}}}}),
    [](const auto& param) { return std::string(param.param.name); });

// A write of the value already there changes nothing (bit for bit: a new sign of zero is a
// change); the world version follows changes only.
TEST_F(KeptTransformTest, WritesOfTheSameBitsChangeNothing) {
    SceneObject& root = scene->CreateObject("root");
    SceneObject& leaf = root.CreateChild("leaf");
    // A NaN never equals itself, so a setter comparing with == would take the repeated writes
    // below for changes.
    root.transform().SetLocalPosition({1, kNaN, 0});
    root.transform().SetLocalRotation(kNaN);
    leaf.transform().SetLocalPosition({0, 0, 0});
    leaf.transform().SetLocalScale({2, 2, 1});
    Transform& r = root.transform();
    Transform& t = leaf.transform();
    // `changes` says whether the write must show at the leaf `t`, even when the write itself goes
    // to the root.
    struct Write {
        const char* what;
        std::function<void()> apply;
        bool changes;
    };
    // Order matters here too: "the rotation again" is a write of the same bits only because the
    // entry before it has just set 30.
    const std::vector<Write> writes = {
        {"same position, a NaN in it",
         [&] {
             r.SetLocalPosition({1, kNaN, 0});
         },
         false},
        {"same NaN rotation", [&] { r.SetLocalRotation(kNaN); }, false},
        {"same scale",
         [&] {
             t.SetLocalScale({2, 2, 1});
         },
         false},
        {"same leaf position",
         [&] {
             t.SetLocalPosition({0, 0, 0});
         },
         false},
        {"minus zero",
         [&] {
             t.SetLocalPosition({-0.0f, 0, 0});
         },
         true},
        {"a rotation", [&] { r.SetLocalRotation(30); }, true},
        {"the rotation again", [&] { r.SetLocalRotation(30); }, false},
        {"a scale up the chain",
         [&] {
             r.SetLocalScale({1, 3, 1});
         },
         true},
    };
    for (const Write& w : writes) {
        SCOPED_TRACE(w.what);
        // The version is read before the count, so a composition this read brings on, such as the
        // one still due after the setup writes, falls before the baseline and is not blamed on the
        // write.
        const uint64_t version = t.worldVersion();
        const uint64_t composed = Transform::compositions();
        w.apply();
        EXPECT_EQ(t.worldVersion() != version, w.changes);
        // Only the write and the worldVersion query lie between the two counts. The full check has
        // to come after this line, since its own queries could compose and blur the result.
        EXPECT_EQ(Transform::compositions() != composed, w.changes);
        ExpectComposedAsDefined(t);
    }
}

// A moved subtree composes from its new parent; the old one no longer moves it.
TEST_F(KeptTransformTest, AMovedSubtreeFollowsItsNewParent) {
    SceneObject& a = scene->CreateObject("a");
    SceneObject& b = scene->CreateObject("b");
    a.transform().SetLocalPosition({5, 0, 0});
    a.transform().SetLocalRotation(90);
    b.transform().SetLocalPosition({-2, 3, 0});
    b.transform().SetLocalScale({2, 2, 1});
    SceneObject& m = a.CreateChild("m");
    // Under `a`, (1, 0.5) turns by 90 degrees to (-0.5, 1) and lands at (4.5, 1).
    m.transform().SetLocalPosition({1, 0.5f, 0});
    SceneObject& n = m.CreateChild("n");
    n.transform().SetLocalPosition({0.25f, 1, 0});
    n.transform().SetLocalRotation(20);
    auto check = [&] {
        ExpectComposedAsDefined(m.transform());
        ExpectComposedAsDefined(n.transform());
    };
    check();
    m.SetParent(&b, false);
    check();
    // `m` has left `a`, so this move must not reach it; a link left behind to the old parent would
    // show here. The turn of `b` that follows must reach both `m` and `n`.
    a.transform().SetLocalPosition({50, 50, 0});
    check();
    b.transform().SetLocalRotation(-45);
    check();
    // Keeping the world placement: where it was, and still as defined from the new locals.
    const Vec3 before = n.transform().position();
    // Keeping the placement means working out new locals for `m`, which rounds, hence the
    // tolerance on the position. The check afterwards is still exact, because it composes from
    // those new locals.
    m.SetParent(&a, true);
    EXPECT_NEAR(n.transform().position().x, before.x, 1e-4);
    EXPECT_NEAR(n.transform().position().y, before.y, 1e-4);
    check();
    // With no parent `m` becomes a root, so its world position must be its local one, bit for bit.
    m.SetParent(nullptr, false);
    check();
}

// A prefab whose builder asked for world values while the tree was on its own still composes
// from the parent it is placed under.
TEST_F(KeptTransformTest, APrefabPlacedUnderAParentComposesFromIt) {
    Prefabs::Register("kept_probe", [](SceneObject& root) {
        root.transform().SetLocalPosition({1, 2, 0});
        SceneObject& tip = root.CreateChild("tip");
        tip.transform().SetLocalPosition({0, 1, 0});
        (void)tip.transform().position();  // fresh, as a root of its own
    });
    SceneObject& holder = scene->CreateObject("holder");
    holder.transform().SetLocalPosition({10, 0, 0});
    holder.transform().SetLocalRotation(90);
    // The values kept while the builder ran were right for a tree without a parent. Placing it
    // under `holder` has to make them stale for the root and for the tip below it.
    SceneObject& made = Prefabs::Instantiate("kept_probe", &holder);
    ExpectComposedAsDefined(made.transform());
    ExpectComposedAsDefined(made.child(0).transform());
    // The tip is at (0, 1) in a root at (1, 2), so (1, 3) in the holder. Turned by 90 degrees that
    // is (-3, 1), and the holder's x of 10 makes it 7. Values left from the builder would give 1.
    EXPECT_NEAR(made.child(0).transform().position().x, 7, 1e-5);
}

// A parent that dies: what was moved out of it before composes from where it is now, also
// after a new object may have taken the dead one's memory.
TEST_F(KeptTransformTest, ChildrenMovedOutOfADestroyedParentComposeFromTheirNewOne) {
    SceneObject& doomed = scene->CreateObject("doomed");
    doomed.transform().SetLocalPosition({4, 4, 0});
    doomed.transform().SetLocalScale({3, 3, 1});
    SceneObject& child = doomed.CreateChild("child");
    child.transform().SetLocalPosition({1, 0, 0});
    SceneObject& grandchild = child.CreateChild("grandchild");
    grandchild.transform().SetLocalPosition({0, 1, 0});
    (void)grandchild.transform().position();
    // Moved out before the Destroy call, so that `child` and `grandchild` are no longer part of
    // the tree being destroyed.
    child.SetParent(nullptr, true);
    Engine::Destroy(doomed);
    // Destroy is followed by a frame so that the object is gone before the checks; `doomed` must
    // not be used from here on.
    RunFrames(1);
    ExpectComposedAsDefined(child.transform());
    ExpectComposedAsDefined(grandchild.transform());
    // Each round gives the new parent a different y, from 0 to 3, so a value kept from an earlier
    // round would not match even if the new object sits at the same address.
    for (int i = 0; i < 4; ++i) {
        SceneObject& next = scene->CreateObject("next");
        next.transform().SetLocalPosition({-1, static_cast<float>(i), 0});
        child.SetParent(&next, false);
        ExpectComposedAsDefined(grandchild.transform());
        // `child` has to leave `next` before `next` is destroyed, as it is needed again in the
        // next round. The grandchild is then checked two ways: with `child` as a root, and below a
        // fresh parent.
        child.SetParent(nullptr, false);
        Engine::Destroy(next);
        RunFrames(1);
        ExpectComposedAsDefined(grandchild.transform());
    }
}

}  // namespace
}  // namespace dusk::test
