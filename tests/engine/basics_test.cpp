// Transforms, hierarchy, handles, random generators, logging and configuration assets.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "tests/engine/composed_point.h"
#include "tests/support/EngineTest.h"

using namespace dusk::engine;
using dusk::test::ComposedPoint;

namespace {

// Exercises the engine's core: transforms and their kept world values, the object tree, component
// searches, handles, time, random numbers, the log and configuration assets. Most tests use this
// fixture, which starts each one with an empty scene, while the table of stderr texts calls the
// formatter without an engine. Log, Random, Time and Resources are static, so tests that change
// the log capacity, the echo, the asset root or the deterministic seed put them back at their end.
// World values are checked against independent compositions, and a composition counter shows when
// a query reused a kept value.
class Basics : public dusk::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }
    Scene* scene = nullptr;
};

// For values that pass through rotation and scale, where rounding makes exact equality too strict.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(Basics, TransformComposesThroughParents) {
    SceneObject& p = scene->CreateObject("p");
    p.transform().SetLocalPosition({10, 0, 0});
    p.transform().SetLocalRotation(90);
    p.transform().SetLocalScale({2, 2, 1});
    SceneObject& c = p.CreateChild("c");
    c.transform().SetLocalPosition({1, 0, 0});
    // The parent's scale comes first, then its rotation, then its position: (1, 0) scales to (2,
    // 0), turns by 90 degrees to (0, 2) and moves to (10, 2).
    ExpectNear(c.transform().position(), {10, 2, 0});
    EXPECT_FLOAT_EQ(c.transform().rotation(), 90);
    ExpectNear(c.transform().lossyScale(), {2, 2, 1});
    EXPECT_NEAR(c.transform().right().y, 1, 1e-5);
    // The child's own world position maps back to its local origin.
    ExpectNear(c.transform().InverseTransformPoint({10, 2, 0}), {0, 0, 0});

    // Sets a world position, so the transform has to work out the matching local one under a
    // turned and scaled parent.
    c.transform().SetPosition({0, 0, 0});
    ExpectNear(c.transform().position(), {0, 0, 0});

    // Re-parenting keeps the world placement by default.
    SceneObject& q = scene->CreateObject("q");
    q.transform().SetLocalPosition({-5, 5, 0});
    Vec3 before = c.transform().position();
    // The child stays at the world origin, which under a parent at (-5, 5) makes its local
    // position (5, -5).
    c.SetParent(&q);
    ExpectNear(c.transform().position(), before);
    EXPECT_FLOAT_EQ(c.transform().rotation(), 90);
    // With false the local values are kept and the world placement changes, so the (5, -5) gained
    // under q is still there under p.
    c.SetParent(&p, false);
    ExpectNear(c.transform().localPosition(), {5, -5, 0});
}

// The one-walk pose and point give exactly what the separate queries give, also right after a
// level up the chain moved.
TEST_F(Basics, PoseMatchesTheSeparateQueriesBitForBit) {
    SceneObject& p = scene->CreateObject("p");
    p.transform().SetLocalPosition({3.3f, -1.7f, 0});
    p.transform().SetLocalRotation(37);
    // The negative y scale adds a mirror, so the order of scale and rotation matters to the
    // result.
    p.transform().SetLocalScale({1.5f, -0.5f, 1});
    SceneObject& c = p.CreateChild("c");
    c.transform().SetLocalPosition({0.7f, 0.2f, 0.1f});
    c.transform().SetLocalRotation(-12);
    // The first pass writes the position back unchanged, the second shifts the parent by 0.25, so
    // both a settled and a freshly moved chain are covered.
    for (float move : {0.0f, 0.25f}) {
        const Vec3 at = p.transform().localPosition();
        p.transform().SetLocalPosition({at.x + move, at.y, at.z});
        const Transform& t = c.transform();
        Transform::Pose viaPoint;
        // Asked first after the move, so this overload cannot lean on a value another query has
        // already refreshed. It fills viaPoint in the same walk that gives the point.
        const Vec3 point = t.TransformPoint({0.3f, -0.4f, 0}, viaPoint);
        const Transform::Pose pose = t.pose();
        const Vec3 expected = t.TransformPoint({0.3f, -0.4f, 0});
        // Exact comparison on purpose: callers may swap one form of the query for the other
        // without any change in the result.
        EXPECT_EQ(point.x, expected.x);
        EXPECT_EQ(point.y, expected.y);
        for (const Transform::Pose& got : {pose, viaPoint}) {
            EXPECT_EQ(got.position.x, t.position().x);
            EXPECT_EQ(got.position.y, t.position().y);
            EXPECT_EQ(got.rotation, t.rotation());
            EXPECT_EQ(got.lossyScale.x, t.lossyScale().x);
            EXPECT_EQ(got.lossyScale.y, t.lossyScale().y);
        }
    }
}

// Compares without a tolerance, unlike ExpectNear. Minus zero and zero count as equal under this
// comparison.
void ExpectSameBits(Vec3 a, Vec3 b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

// World values are kept between queries: each change anywhere up the chain (a local value
// written directly, a parent changed) is seen by the next query, with the very bits a fresh
// composition gives; a query with nothing changed composes nothing.
TEST_F(Basics, KeptWorldValuesFollowEveryChangeUpTheChain) {
    SceneObject& a = scene->CreateObject("a");
    SceneObject& b = a.CreateChild("b");
    SceneObject& c = b.CreateChild("c");
    SceneObject& other = scene->CreateObject("other");
    other.transform().SetLocalPosition({3, -1, 0});
    other.transform().SetLocalRotation(17);
    Transform& t = c.transform();
    t.SetLocalPosition({1.5f, 0.25f, 2});
    b.transform().SetLocalRotation(33);
    b.transform().SetLocalScale({0.7f, 1.3f, 1});
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes build on one another and run in this order: the old parent's move has to come
    // while c hangs under other, and the last step brings c back under b, which has moved
    // meanwhile.
    const std::vector<Change> changes = {
        {"root moves",
         [&] {
             a.transform().SetLocalPosition({7, 3, 1});
         }},
        {"root turns", [&] { a.transform().SetLocalRotation(123.4f); }},
        {"middle scales",
         [&] {
             b.transform().SetLocalScale({2, -0.5f, 3});
         }},
        {"middle turns", [&] { b.transform().SetLocalRotation(-71); }},
        {"leaf moves",
         [&] {
             t.SetLocalPosition({-9.125f, t.localPosition().y, t.localPosition().z});
         }},
        {"leaf turns", [&] { t.SetLocalRotation(45); }},
        {"root to minus zero",
         [&] {
             a.transform().SetLocalPosition({-0.0f, 0, 0});
         }},
        {"new parent", [&] { c.SetParent(&other, false); }},
        {"old parent moves, no effect",
         [&] {
             b.transform().SetLocalPosition({100, 100, 0});
         }},
        {"back", [&] { c.SetParent(&b, false); }},
    };
    for (const Change& ch : changes) {
        SCOPED_TRACE(ch.what);
        ch.apply();
        // The local position is a point in the parent's space, so composing it through the parent
        // gives the world position without asking t for it.
        ExpectSameBits(t.position(), ComposedPoint(*t.parent(), t.localPosition()));
        ExpectSameBits(t.TransformPoint({0.5f, -2, 1}), ComposedPoint(t, {0.5f, -2, 1}));
        float rotation = 0;
        Vec3 scale{1, 1, 1};
        // Walks from the leaf to the root, adding angles and multiplying scales. With the root at
        // 123.4, the middle at -71 and the leaf at 45, the sum is 97.4 degrees; under other it is
        // 17 + 45 = 62.
        for (const Transform* u = &t; u; u = u->parent()) {
            rotation += u->localRotation();
            scale = Vec3::Scale(scale, u->localScale());
        }
        EXPECT_NEAR(t.rotation(), rotation, 1e-4);
        ExpectNear(t.lossyScale(), scale);
        // Going to local space and back must return the same point. This needs every scale in the
        // chain to be non-zero, which the values above keep to.
        ExpectNear(t.TransformPoint(t.InverseTransformPoint({4, 5, 6})), {4, 5, 6});
        EXPECT_NEAR(t.up().x, Rotate({0, 1}, rotation).x, 1e-5);
        // Read after the checks above have brought all values up to date, so the three queries
        // that follow have nothing left to compose.
        const uint64_t composed = Transform::compositions();
        (void)t.position();
        (void)t.TransformPoint({1, 1, 0});
        (void)t.rotation();
        EXPECT_EQ(Transform::compositions(), composed) << "a query with nothing changed";
    }
}

// Whatever changes (any level, a new parent) is seen by every level below it, with the bits a
// fresh composition gives, whichever level of the chain is asked first; asking again composes
// nothing.
TEST_F(Basics, EveryLevelSeesAChangeWhicheverIsAskedFirst) {
    // Builds a over b, with c and d both below b, and other as a separate root. The siblings show
    // whether refreshing one leaf leaves the other with an old value.
    SceneObject& a = scene->CreateObject("a");
    SceneObject& b = a.CreateChild("b");
    SceneObject& c = b.CreateChild("c");
    SceneObject& d = b.CreateChild("d");
    SceneObject& other = scene->CreateObject("other");
    other.transform().SetLocalRotation(17);
    c.transform().SetLocalPosition({1.5f, 0.25f, 2});
    d.transform().SetLocalPosition({-0.5f, 3, 0});
    b.transform().SetLocalRotation(33);
    const std::vector<std::function<void()>> changes = {
        [&] {
            a.transform().SetLocalPosition({7, 3, 1});
        },
        [&] {
            b.transform().SetLocalScale({2, -0.5f, 3});
        },
        [&] { c.transform().SetLocalRotation(45); },
        [&] { b.SetParent(&other, false); },
        [&] { a.transform().SetLocalRotation(-80); },  // no longer above b
        [&] {
            const Vec3 at = other.transform().localPosition();
            other.transform().SetLocalPosition({at.x, -2, at.z});
        },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        // Even steps ask the leaf c before b, odd steps ask b first. A leaf that refreshes its
        // parents on the way must not hide the change from d, which is asked last.
        const bool leafFirst = i % 2 == 0;
        if (leafFirst) (void)c.transform().position();
        // The empty point is b's own origin, so composing it through b gives b's world position.
        ExpectSameBits(b.transform().position(), ComposedPoint(b.transform(), {}));
        ExpectSameBits(c.transform().position(), ComposedPoint(c.transform(), {}));
        ExpectSameBits(d.transform().TransformPoint({1, 2, 0}),
                       ComposedPoint(d.transform(), {1, 2, 0}));
        const std::initializer_list<const SceneObject*> all = {&a, &b, &c, &d, &other};
        // This round brings every object up to date, whatever the checks above touched. The same
        // round after the counter is read must then compose nothing.
        for (const SceneObject* o : all) (void)o->transform().pose();
        const uint64_t composed = Transform::compositions();
        for (const SceneObject* o : all) (void)o->transform().pose();
        EXPECT_EQ(Transform::compositions(), composed) << "nothing changed since";
    }
}

TEST_F(Basics, HierarchyQueries) {
    struct Tagged : Behaviour {};
    SceneObject& root = scene->CreateObject("root");
    SceneObject& a = root.CreateChild("a");
    SceneObject& b = a.CreateChild("b");
    SceneObject& off = root.CreateChild("off");
    // Being inactive hides this branch from the default search in children, so inOff turns up only
    // when inactive objects are asked for.
    off.SetActive(false);
    Tagged& inOff = off.AddComponent<Tagged>();
    Tagged& inB = b.AddComponent<Tagged>();
    // The path given to Find starts below the object asked, while Path includes the root's own
    // name.
    EXPECT_EQ(root.Find("a/b"), &b);
    EXPECT_EQ(root.Find("a/x"), nullptr);
    EXPECT_EQ(b.Path(), "root/a/b");
    EXPECT_EQ(root.GetComponentInChildren<Tagged>(), &inB);
    EXPECT_EQ(root.GetComponentsInChildren<Tagged>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Tagged>(true).size(), 2u);
    // The search in parents begins at the object itself, so b finds its own component without
    // climbing.
    EXPECT_EQ(b.GetComponentInParent<Tagged>(), &inB);
    // An inactive object still finds the component on itself.
    EXPECT_EQ(off.GetComponentInParent<Tagged>(), &inOff);
    EXPECT_EQ(a.siblingIndex(), 0);
    // The root's children go from a, off to off, a, so a's index changes from 0 to 1.
    a.SetAsLastSibling();
    EXPECT_EQ(a.siblingIndex(), 1);
    EXPECT_EQ(root.child(0).name, "off");
    // Accepting this would close a loop in the tree, and walks up the parents would never end. The
    // call leaves a where it was.
    a.SetParent(&b);  // into its own child: refused
    EXPECT_EQ(a.parent(), &root);
}

// Component searches remember per type what a cast gives; they must give it still, for bases
// that sit at an offset and for interfaces that are no component, on first and later asks.
struct Shape {
    // The virtual members make Shape polymorphic, which dynamic_cast needs to reach it from a
    // Component pointer.
    virtual ~Shape() = default;
    virtual int Sides() const = 0;
};
struct PlainPart : Component {};
// Shape comes first here and Behaviour second, the reverse of Triangle. Between them, both the
// component part and the Shape part lie away from the start of an object, so a search that reused
// an address without adjusting it would fail.
struct Square : Shape, Behaviour {
    int Sides() const override { return 4; }
};
// Adds no members, but a search for Square must find it too.
struct Cube : Square {};
struct Triangle : Behaviour, Shape {
    int Sides() const override { return 3; }
};

TEST_F(Basics, ComponentSearchesFindWhatACastFinds) {
    SceneObject& o = scene->CreateObject("o");
    o.AddComponent<PlainPart>();
    o.AddComponent<Square>();
    o.AddComponent<Cube>();
    o.AddComponent<Triangle>();
    // Collects the expected results with dynamic_cast over the component list, in list order, then
    // compares the searches with them. The type cannot be deduced from the arguments, so the calls
    // below name it through operator().
    auto same = [&]<class T>(const char* target) {
        SCOPED_TRACE(target);
        std::vector<T*> cast;
        for (const auto& c : o.components())
            if (auto* t = dynamic_cast<T*>(c.get())) cast.push_back(t);
        // The first ask may have to work the answer out, the second can use what was remembered,
        // and both must match the casts.
        for (int ask = 0; ask < 2; ++ask) {
            EXPECT_EQ(o.GetComponents<T>(), cast);
            EXPECT_EQ(o.GetComponent<T>(), cast.empty() ? nullptr : cast.front());
        }
    };
    same.operator()<Component>("Component");
    same.operator()<Behaviour>("Behaviour");
    same.operator()<Shape>("Shape");
    same.operator()<Square>("Square");
    same.operator()<Cube>("Cube");
    same.operator()<Triangle>("Triangle");
    same.operator()<PlainPart>("PlainPart");
    // A virtual call through the found pointer shows that it really points at the Shape part: the
    // first match is the Square with 4 sides, the last the Triangle with 3.
    EXPECT_EQ(o.GetComponent<Shape>()->Sides(), 4);
    EXPECT_EQ(o.GetComponents<Shape>().back()->Sides(), 3);
}

TEST_F(Basics, ChildIndexOutOfRangeThrowsAndDoomedChildrenCountUntilTheFlush) {
    SceneObject& root = scene->CreateObject("root");
    EXPECT_THROW(root.child(0), std::out_of_range);
    root.CreateChild("a");
    SceneObject& b = root.CreateChild("b");
    EXPECT_THROW(root.child(2), std::out_of_range);
    // This converts to the largest size_t, where a bounds check that adds one to the index would
    // wrap to 0 and let it pass.
    EXPECT_THROW(root.child(static_cast<size_t>(-1)), std::out_of_range);
    // Destroy marks b but leaves it in the child list until the frame flushes, so code that loops
    // over children in the same frame still meets it.
    Engine::Destroy(b);
    EXPECT_EQ(root.childCount(), 2u);
    EXPECT_EQ(&root.child(1), &b);
    RunFrames(1);
    EXPECT_EQ(root.childCount(), 1u);
    EXPECT_THROW(root.child(1), std::out_of_range);
}

TEST_F(Basics, RealTimeCountsALongFrameWholeAndUnscaledTimeCapsIt) {
    // A scale of 0 holds the scaled clock at 0, while the real and unscaled clocks run on.
    Time::SetScale(0);
    Engine::Get().Frame(0.1);
    Engine::Get().Frame(2.0);  // a stall
    EXPECT_DOUBLE_EQ(Time::realSinceStart(), 2.1);
    // The stall counts as at most a third of a second here: 0.1 + 0.3333 = 0.4333, against 2.1
    // seconds of real time.
    EXPECT_NEAR(Time::unscaledTime(), 0.1 + 1.0 / 3.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::unscaledDelta(), 1.0f / 3.0f);
    EXPECT_EQ(Time::time(), 0);
}

TEST_F(Basics, HandlesCompareAndCast) {
    struct Base : Behaviour {};
    struct Derived : Base {};
    SceneObject& o = scene->CreateObject("o");
    Derived& d = o.AddComponent<Derived>();
    Ref<Base> asBase(static_cast<Base*>(&d));
    // Casting back down works because the target really is a Derived. The unrelated type below
    // gives a null handle instead of an error.
    Ref<Derived> back = asBase.As<Derived>();
    EXPECT_TRUE(back == asBase);
    struct Other : Behaviour {};
    EXPECT_EQ(asBase.As<Other>().get(), nullptr);
    Ref<Base> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    // DestroyNow acts at once, with no frame needed. The handle then equals an empty one, while
    // the plain reference d must not be used any more.
    Engine::DestroyNow(o);
    EXPECT_TRUE(back == empty) << "destroyed targets read as null";
}

TEST_F(Basics, RandomRangesAndDeterminism) {
    Random::Seed(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 10));
    // Seeding again with the same number restarts the sequence, so all fifty values must repeat.
    Random::Seed(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 10), first[static_cast<size_t>(i)]);

    bool sawLow = false, sawTop = false;
    // Each of the three possible values is expected about 6,700 times, so missing the lowest or
    // the highest by chance is practically impossible.
    for (int i = 0; i < 20000; ++i) {
        // The upper bound is left out for integers, so this gives 3, 4 or 5, whereas Value below
        // may reach 1.
        int v = Random::Range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        sawLow |= v == 3;
        sawTop |= v == 5;
        float f = Random::Value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
        Vec2 p = Random::InsideUnitCircle();
        EXPECT_LE(p.SqrLength(), 1.0f + 1e-5f);
    }
    EXPECT_TRUE(sawLow && sawTop);
    // An empty range gives its bound back instead of failing.
    EXPECT_EQ(Random::Range(4, 4), 4);
    for (int i = 0; i < 100; ++i) {
        int v = Random::Range(5, 2);  // reversed: (2, 5]
        EXPECT_GT(v, 2);
        EXPECT_LE(v, 5);
    }
    // The noise depends on the coordinates alone, so asking twice gives the same value, unlike a
    // draw from the generator.
    float n1 = Random::PerlinNoise(1.3f, 2.7f), n2 = Random::PerlinNoise(1.3f, 2.7f);
    EXPECT_EQ(n1, n2);
    EXPECT_GE(n1, 0.0f);
    EXPECT_LE(n1, 1.0f);

    SystemRandom a(99), b(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Next(1000), b.Next(1000));
    // Zero and negative bounds give 0.
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Next(-5), 0);
    SystemRandom::SetDeterministicSeed(5);
    // A generator made without a seed takes the deterministic one. The wide range makes an equal
    // result by chance about one in a billion.
    int x = SystemRandom().Next(1 << 30);
    SystemRandom::SetDeterministicSeed(5);
    EXPECT_EQ(SystemRandom().Next(1 << 30), x);
    // The seed is static, and left in place it would also steer generators made by later tests.
    SystemRandom::ClearDeterministicSeed();
}

TEST_F(Basics, LogRingKeepsColourTags) {
    Log::Info("<color=green>DataManager: </color>loaded {}", 3);
    Log::Warning("careful");
    Log::Error("bad");
    auto lines = Log::Recent();
    // Counts exactly three lines, so the ring has to be empty when the test starts.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "<color=green>DataManager: </color>loaded 3");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    // Shrinking to two drops the oldest lines and the next one pushes out another, yet Count still
    // tells all four lines written.
    Log::SetCapacity(2);
    Log::Info("more");
    EXPECT_EQ(Log::Recent().size(), 2u);
    EXPECT_EQ(Log::Count(), 4u);
    Log::SetCapacity(2000);
}

// What stderr shows of a log line: terminal colours on a terminal, the plain text elsewhere.
struct StderrCase {
    const char* name;
    const char* text;
    // The expected results of ForStderr: plain with its second argument false, terminal with it
    // true.
    const char* plain;
    const char* terminal;
};

void PrintTo(const StderrCase& c, std::ostream* os) { *os << c.name; }

class LogOnStderr : public ::testing::TestWithParam<StderrCase> {};

TEST_P(LogOnStderr, ColourTagsBecomeTerminalColoursOrGo) {
    EXPECT_EQ(Log::ForStderr(GetParam().text, false), GetParam().plain);
    EXPECT_EQ(Log::ForStderr(GetParam().text, true), GetParam().terminal);
}

// 38;2;r;g;b sets the text colour and 39 returns to the default, so #ff8000 becomes 255;128;0.
// Closing an inner tag writes the outer colour again rather than 39, and an unclosed tag is ended
// at the end of the line. Tags other than colour pass through untouched.
INSTANTIATE_TEST_SUITE_P(
    Log, LogOnStderr,
    ::testing::Values(
        StderrCase{"Named", "<color=green>DataManager: </color>loaded 3", "DataManager: loaded 3",
                   "\x1b[38;2;0;255;0mDataManager: \x1b[39mloaded 3"},
        StderrCase{"HexAndQuoted", "<color=#ff8000>a</color> <color=\"red\">b</color>", "a b",
                   "\x1b[38;2;255;128;0ma\x1b[39m \x1b[38;2;255;0;0mb\x1b[39m"},
        StderrCase{"NestedReturnsToTheOuter", "<color=red>a<color=blue>b</color>c</color>", "abc",
                   "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[39m"},
        StderrCase{"UnclosedEndsAtTheLine", "<color=red>DataManager: failed", "DataManager: failed",
                   "\x1b[38;2;255;0;0mDataManager: failed\x1b[39m"},
        StderrCase{"OtherTagsStay", "<b>x</b> y a < b", "<b>x</b> y a < b", "<b>x</b> y a < b"},
        // A colour the writer cannot paint still goes, its text kept in the colour around it.
        StderrCase{"UnknownColoursGoTheirTextStays", "<color=teal>PlayFab: signed in </color>",
                   "PlayFab: signed in ", "PlayFab: signed in "},
        StderrCase{"AnUnknownColourInsideAKnownOne", "<color=red>a<color=nope>b</color>c</color>",
                   "abc", "\x1b[38;2;255;0;0mabc\x1b[39m"},
        StderrCase{"PlainText", "saved 3 of 4", "saved 3 of 4", "saved 3 of 4"}),
    [](const auto& p) { return std::string(p.param.name); });

// Captured, stderr is a file rather than a terminal: the echo leaves the tags out, the ring keeps
// them for the console.
TEST_F(Basics, TheStderrEchoOfAPipeOrFileHasNoTags) {
    // The echo is on only around the two log calls, so that stderr holds nothing but their lines.
    Log::SetEcho(true);
    ::testing::internal::CaptureStderr();
    Log::Info("<color=green>DataManager: </color>loaded {}", 3);
    Log::Error("<color=red>DataManager: broken</color>");
    const std::string shown = ::testing::internal::GetCapturedStderr();
    Log::SetEcho(false);
    // An info line has no prefix, while an error gets one in front of its text once the tags are
    // gone.
    EXPECT_EQ(shown, "DataManager: loaded 3\nerror: DataManager: broken\n");
    EXPECT_EQ(Log::Recent().back().text, "<color=red>DataManager: broken</color>");
}

// On a terminal (a pseudo-terminal standing in for one) the echo is coloured.
TEST_F(Basics, TheStderrEchoOfATerminalIsColoured) {
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    // The terminal side can be opened only after grantpt and unlockpt have succeeded on the
    // master.
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // Anything still buffered has to reach the real stderr before the descriptor is redirected.
    std::fflush(stderr);
    // Keeps the real stderr for the way back. No ASSERT stands between here and the restoring
    // dup2, as an early return would leave stderr redirected for the rest of the run.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(terminal, STDERR_FILENO);
    Log::SetEcho(true);
    Log::Info("<color=green>DataManager: </color>loaded {}", 3);
    Log::SetEcho(false);
    // Flushed while descriptor 2 still points at the pseudo-terminal, or buffered text would end
    // up on the real stderr.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);

    // The terminal side stays open until the reading is over, since reads from the master can fail
    // once nobody holds the other end.
    std::string shown;
    char buffer[256];
    pollfd ready{master, POLLIN, 0};
    // The line may arrive in pieces, so reading goes on until a newline shows up. The five-second
    // limit turns missing output into a failed comparison instead of a hang.
    while (shown.find('\n') == std::string::npos && ::poll(&ready, 1, 5000) == 1) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        shown.append(buffer, static_cast<size_t>(n));
    }
    ::close(terminal);
    ::close(master);
    // The terminal turns a newline into carriage return and newline, so the text is cut at the
    // carriage return.
    EXPECT_EQ(shown.substr(0, shown.find('\r')), "\x1b[38;2;0;255;0mDataManager: \x1b[39mloaded 3");
}

// A minimal asset that keeps its file's text and counts how often it is enabled.
struct TinyAsset : ConfigAsset {
    std::string raw;
    int enables = 0;
    void Bind(std::string_view json) override {
        // Plays the part of a parser meeting bad input. It throws before raw is assigned, so a
        // malformed file leaves the defaults in place.
        if (json.find("bad") != std::string_view::npos) throw std::runtime_error("malformed");
        raw = std::string(json);
    }
    void OnEnable() override { ++enables; }
};

TEST_F(Basics, ConfigAssetsLoadOnceWithDefaultsForMissingFiles) {
    auto dir = std::filesystem::temp_directory_path() / "dusk_assets_test";
    std::filesystem::create_directories(dir / "Managers");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before it is loaded.
    std::ofstream(dir / "Managers" / "Tiny.json") << "{\"x\":1}";
    std::ofstream(dir / "Managers" / "Broken.json") << "bad";
    auto oldRoot = Resources::Root();
    Resources::SetRoot(dir);
    TinyAsset& a = Resources::Load<TinyAsset>("Managers/Tiny");
    TinyAsset& again = Resources::Load<TinyAsset>("Managers/Tiny");
    // Both loads give the same object, and the second neither binds nor enables it again.
    EXPECT_EQ(&a, &again);
    EXPECT_EQ(a.raw, "{\"x\":1}");
    EXPECT_EQ(a.enables, 1);
    // A missing file and a malformed one both give an asset with its defaults, so callers of Load
    // get a usable reference either way.
    EXPECT_TRUE(Resources::Load<TinyAsset>("Managers/Missing").raw.empty());
    EXPECT_TRUE(Resources::Load<TinyAsset>("Managers/Broken").raw.empty());
    Ref<TinyAsset> ref(a);
    Engine::Get().Reset();
    // The handle notices that its target is gone. The references a and again are dangling from
    // here on.
    EXPECT_FALSE(ref) << "the reset drops loaded assets";
    Resources::SetRoot(oldRoot);
    std::filesystem::remove_all(dir);
}

TEST_F(Basics, TryLoadGivesNullWithoutAFileAndLoadsOnceWithOne) {
    auto dir = std::filesystem::temp_directory_path() / "dusk_try_assets_test";
    // Clears what an interrupted earlier run may have left, as an old Missing.json or a changed
    // Tiny.json would alter the results.
    std::filesystem::remove_all(dir);
    // Makes a directory with the name of an asset file, so a check that the path merely exists
    // would wrongly find it.
    std::filesystem::create_directories(dir / "Managers" / "Folder.json");
    std::ofstream(dir / "Managers" / "Tiny.json") << "{\"y\":2}";
    std::ofstream(dir / "Managers" / "Broken.json") << "bad";
    auto oldRoot = Resources::Root();
    Resources::SetRoot(dir);
    struct Case {
        const char* name;
        bool found;
        const char* raw;
        const char* logged;  // a text the log holds afterwards; "" for a quiet load
    };
    // A malformed file counts as found and gives a default asset with one logged line. A path
    // without a regular file gives null and logs nothing.
    const Case cases[] = {
        {"Managers/Tiny", true, "{\"y\":2}", ""},
        {"Managers/Missing", false, "", ""},
        {"Managers/Folder", false, "", ""},  // a folder is no asset file
        {"Managers/Broken", true, "", "is malformed"},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty log, so the count below covers this one load.
        Log::Clear();
        TinyAsset* a = Resources::TryLoad<TinyAsset>(c.name);
        // ASSERT here because the code below relies on the pointer and the table agreeing.
        ASSERT_EQ(a != nullptr, c.found) << c.name;
        const std::vector<std::string> log = LogTexts();
        if (*c.logged == 0) {
            EXPECT_TRUE(log.empty()) << c.name << ": " << (log.empty() ? "" : log.front());
        } else {
            ASSERT_EQ(log.size(), 1u) << c.name;
            EXPECT_NE(log.front().find(c.logged), std::string::npos) << log.front();
        }
        if (!a) {
            // Nothing was cached: a later Load still gives the defaults, with its warning.
            Log::Clear();
            EXPECT_TRUE(Resources::Load<TinyAsset>(c.name).raw.empty()) << c.name;
            EXPECT_EQ(LogTexts().size(), 1u) << c.name;
            continue;
        }
        EXPECT_EQ(a->raw, c.raw) << c.name;
        // Holds for the malformed asset too: it is enabled once although its binding threw.
        EXPECT_EQ(a->enables, 1) << c.name;
        EXPECT_EQ(a->assetName(), c.name);
        // Once loaded it is the cached asset, also when its file is gone meanwhile.
        std::filesystem::remove(Resources::PathOf(c.name));
        // With the file removed, a fresh attempt would give null, so getting the same pointer
        // proves that the cache is asked before the disk.
        EXPECT_EQ(Resources::TryLoad<TinyAsset>(c.name), a) << c.name;
        EXPECT_EQ(&Resources::Load<TinyAsset>(c.name), a) << c.name;
        EXPECT_EQ(a->enables, 1) << c.name;
    }
    Resources::SetRoot(oldRoot);
    std::filesystem::remove_all(dir);
}

}  // namespace
