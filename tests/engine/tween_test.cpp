// Tween semantics and curves.
#include <set>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/tween/Curves.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace engine;

// Drives tweens by advancing whole frames at a fixed step of 1/60 s, then reads back transforms,
// callback values and the live and stored counts. The fixture gives each test an empty scene with
// one target object, and tests that loop call SetUp again for a fresh one. Durations are picked as
// frame counts, so 0.1 s is six frames and a check can sit in the middle or exactly at the end.
// The later suites need no scene: they call the easing, curve, path and damping functions directly
// with known inputs.
class TweenTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene owns the object and this is only a pointer to it, so a repeated SetUp must
        // repoint it before it is used again.
        obj = &LoadEmptyScene().CreateObject("Target");
    }
    SceneObject* obj = nullptr;
    static constexpr double kDt = 1.0 / 60;
};

TEST_F(TweenTest, ScaleGoesToAnAbsoluteTargetAndCompletesOnce) {
    obj->transform().SetLocalScale({2, 2, 2});
    int done = 0;
    Tweens::ScaleTo(*obj, {1.1f, 1.1f, 1.1f}, 0.1f).OnComplete([&] { ++done; });
    // Three frames are 0.05 s, half of the run. The checks only bound the scale between target and
    // start, so they hold whatever ease is the default.
    RunFrames(3, kDt);
    EXPECT_GT(obj->transform().localScale().x, 1.1f);
    EXPECT_LT(obj->transform().localScale().x, 2.0f);
    RunFrames(3, kDt);  // 0.1 s
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.1f);
    EXPECT_EQ(done, 1);
    // Frames past the end catch a finished tween that is still updated and completes a second
    // time.
    RunFrames(5, kDt);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, UnscaledTweensPlayAtTimeScaleZero) {
    Time::SetScale(0);
    float scaled = 0, unscaled = 0;
    // The start value equals the initial 0, so the check holds whether a paused tween never calls
    // its setter or calls it with 0.
    Tweens::Value(obj, 0, 1, 0.5f, [&](float v) { scaled = v; });
    Tweens::Value(obj, 0, 1, 0.5f, [&](float v) { unscaled = v; }).SetUnscaled();
    // 30 frames at 1/60 s are exactly the 0.5 s duration, counted in unscaled time.
    RunFrames(30, kDt);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenTest, BounceSequenceSettlesAtRestAfterTwiceTheTime) {
    // Grow to 1.1 then back to 1, both unscaled, while the game is paused.
    Time::SetScale(0);
    // The second tween starts inside the completion of the first, so starting a tween while tweens
    // are being updated has to work.
    Tweens::ScaleTo(*obj, {1.1f, 1.1f, 1.1f}, 0.1f).SetUnscaled().OnComplete([this] {
        Tweens::ScaleTo(*obj, {1, 1, 1}, 0.1f).SetUnscaled();
    });
    // The first tween ends on the sixth frame and the chained one is created there. Reading
    // exactly 1.1 also shows that the new tween has not moved the scale in that same frame.
    RunFrames(6, kDt);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.1f);
    RunFrames(6, kDt);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(*obj));
}

TEST_F(TweenTest, CancelNeverCallsCompletion) {
    struct Case {
        const char* name;
        std::function<void(TweenId)> cancel;
    };
    // The entries that capture this read obj when they run, so they act on the object made by that
    // round's SetUp and not on the one present when the table was built.
    std::vector<Case> cases = {
        {"by id", [](TweenId id) { EXPECT_TRUE(Tweens::Cancel(id)); }},
        {"by object", [this](TweenId) { EXPECT_EQ(Tweens::CancelAll(*obj), 1); }},
        {"everything", [](TweenId) { Tweens::CancelEverything(); }},
        {"object destroyed", [this](TweenId) { Engine::DestroyNow(*obj); }},
    };
    for (auto& c : cases) {
        SetUp();
        int done = 0;
        // Starts outside the 0 to 1 range of the tween, so a setter that never ran can't be
        // mistaken for a real value.
        float last = -1;
        TweenId id =
            Tweens::Value(obj, 0, 1, 0.5f, [&](float v) { last = v; }).OnComplete([&] { ++done; });
        RunFrames(3, kDt);
        float at = last;
        c.cancel(id);
        EXPECT_FALSE(Tweens::IsLive(id)) << c.name;
        // 60 frames are one second, twice the duration, so a tween that survived would have
        // finished and changed both counters.
        RunFrames(60, kDt);
        EXPECT_EQ(done, 0) << c.name;
        EXPECT_FLOAT_EQ(last, at) << c.name;  // stopped where it was
        // Cancelling an id that is already dead reports false, whichever way the tween ended.
        EXPECT_FALSE(Tweens::Cancel(id)) << c.name;
    }
}

TEST_F(TweenTest, IdsAreNeverReused) {
    std::set<TweenId> seen;
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 20; ++i) {
            TweenId id = Tweens::DelayedCall(obj, 0, [] {});
            // The insert reports false for a duplicate, so all 100 ids over the five rounds must
            // differ.
            EXPECT_TRUE(seen.insert(id).second);
        }
        // Lets the zero-delay calls finish first, so ids are also checked after their tweens have
        // ended.
        RunFrames(2, kDt);
        Engine::Get().Reset();  // even a full reset keeps counting
        SetUp();
    }
    TweenId old = *seen.begin();
    // A tween may have no owner object. Starting one here must not bring an old id back to life.
    Tweens::Value(nullptr, 0, 1, 1, [](float) {});
    EXPECT_FALSE(Tweens::IsLive(old));
}

TEST_F(TweenTest, FinishedTweensArePruned) {
    // Each tween lasts three frames and ten are run. The stored count can exceed the live count
    // while dead entries wait to be removed, so both are checked.
    for (int i = 0; i < 500; ++i) Tweens::Value(obj, 0, 1, 0.05f, [](float) {});
    RunFrames(10, kDt);
    EXPECT_EQ(Tweens::storedCount(), 0u);
    EXPECT_EQ(Tweens::liveCount(), 0u);
}

TEST_F(TweenTest, RestartingOneObjectsTweenLeavesTheOthersAndStaysBounded) {
    // As an offer's button does: cancel the object's slide and start another, many times over
    // between frames, while other objects' tweens run.
    Scene& scene = *Scenes::Active();
    std::vector<SceneObject*> others;
    std::vector<int> othersDone(5, 0);
    for (int i = 0; i < 5; ++i) {
        others.push_back(&scene.CreateObject("Other"));
        // The index is captured by value because the loop variable is gone by the time the
        // completion runs.
        Tweens::MoveLocalTo(*others.back(), {1, 0, 0}, 0.2f).OnComplete([&, i] {
            ++othersDone[static_cast<size_t>(i)];
        });
    }
    std::vector<int> done(200, 0);
    for (int round = 0; round < 200; ++round) {
        // The first round has nothing to cancel; each later one cancels exactly the tween of the
        // round before.
        EXPECT_EQ(Tweens::CancelAll(*obj), round == 0 ? 0 : 1) << round;
        // The target height is the round number, so the final y of 199 proves that only the last
        // tween had its way.
        Tweens::MoveLocalTo(*obj, {0, static_cast<float>(round), 0}, 0.1f).OnComplete([&, round] {
            ++done[static_cast<size_t>(round)];
        });
        EXPECT_TRUE(Tweens::IsTweening(*obj));
        EXPECT_EQ(Tweens::liveCount(), 6u);
        // No frame runs inside this loop, so dead entries must be dropped without waiting for an
        // update. With six live tweens the bound is 2 * 6 + 16 = 28, far below the 200 started
        // here.
        EXPECT_LE(Tweens::storedCount(), 2 * Tweens::liveCount() + 16) << round;
    }
    // 15 frames are 0.25 s, enough for the 0.2 s tweens of the others and the last 0.1 s slide.
    RunFrames(15, kDt);
    for (int round = 0; round < 199; ++round) EXPECT_EQ(done[static_cast<size_t>(round)], 0);
    EXPECT_EQ(done[199], 1);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 199.0f);
    for (int d : othersDone) EXPECT_EQ(d, 1);
    EXPECT_EQ(Tweens::storedCount(), 0u);

    // A tween of a destroyed object is not one of a new object that may take its place.
    SceneObject* gone = &scene.CreateObject("Gone");
    Tweens::MoveLocalTo(*gone, {1, 1, 0}, 1).OnComplete([] { ADD_FAILURE(); });
    Engine::DestroyNow(*gone);
    SceneObject& fresh = scene.CreateObject("Fresh");
    EXPECT_FALSE(Tweens::IsTweening(fresh));
    EXPECT_EQ(Tweens::CancelAll(fresh), 0);
    // 70 frames outlast the one second tween, so a leftover would have moved the new object or
    // fired the failing completion.
    RunFrames(70, kDt);
    EXPECT_EQ(fresh.transform().localPosition().x, 0.0f);
}

TEST_F(TweenTest, DelayEaseAndUpdateCallback) {
    std::vector<float> progress;
    float v = -1;
    Tweens::Value(obj, 10, 20, 0.1f, [&](float x) { v = x; })
        .SetDelay(0.05f)
        .SetEase(Ease::InQuad)
        .OnUpdate([&](float p) { progress.push_back(p); });
    RunFrames(2, kDt);
    EXPECT_FLOAT_EQ(v, -1);  // still in its delay
    // Six frames in total are 0.1 s, of which 0.05 s is delay, so the run is about half done.
    RunFrames(4, kDt);
    ASSERT_FALSE(progress.empty());
    float p = progress.back();
    // The update callback gets the progress before easing, while the setter gets the eased value.
    // At p = 0.5 that is 10 + 10 * 0.25 = 12.5.
    EXPECT_NEAR(v, 10 + 10 * p * p, 1e-4f);
    RunFrames(10, kDt);
    EXPECT_FLOAT_EQ(v, 20);
    EXPECT_FLOAT_EQ(progress.back(), 1);
}

TEST_F(TweenTest, MovesRotationAlphaAndSpeed) {
    SceneObject& parent = Scenes::Active()->CreateObject("Parent");
    parent.transform().SetLocalPosition({100, 0, 0});
    // With the parent at x = 100, the world target of 110 must come out as a local x of 10.
    obj->SetParent(&parent, false);
    Tweens::MoveTo(*obj, {110, 10, 0}, 0.1f);
    SceneObject& other = Scenes::Active()->CreateObject("Other");
    // With a speed-based tween the last argument is units per second, not a duration: the length
    // of (30, 40) is 50, so it takes five seconds.
    Tweens::MoveLocalTo(other, {30, 40, 0}, 10).SetSpeedBased();  // 50 units at 10 a second
    SceneObject& spinner = Scenes::Active()->CreateObject("Spinner");
    Tweens::RotateTo(spinner, 90, 0.1f);
    auto& group = Scenes::Active()->CreateObject("Group").AddComponent<ui::CanvasGroup>();
    Tweens::FieldTo(group, group.alpha, 0, 0.1f);
    // Seven frames just pass the 0.1 s tweens, while the speed-based one has barely begun.
    RunFrames(7, kDt);
    EXPECT_NEAR(obj->transform().position().x, 110, 1e-4f);
    EXPECT_NEAR(obj->transform().localPosition().x, 10, 1e-4f);
    EXPECT_FLOAT_EQ(spinner.transform().localRotation(), 90);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_TRUE(Tweens::IsTweening(other));
    RunFrames(300, kDt);  // five seconds
    EXPECT_EQ(other.transform().localPosition(), (Vec3{30, 40, 0}));
}

// Any component's float member tweens; the engine needs no widget for it.
struct Gauge : Component {
    float level = 1;
};

TEST_F(TweenTest, FieldTweenStartsFromTheValueAfterItsDelayAndEndsWithItsComponent) {
    auto& gauge = obj->AddComponent<Gauge>();
    Tweens::FieldTo(gauge, gauge.level, 0, 0.2f).SetDelay(0.1f).SetEase(Ease::Linear);
    gauge.level = 0.5f;  // changed before the tween begins: this is where it starts
    RunFrames(12, kDt);  // the delay, then half the run
    // Half of the way from 0.5 to 0 is 0.25. A start value taken when the tween was created would
    // give 0.5 instead.
    EXPECT_NEAR(gauge.level, 0.25f, 1e-4f);
    Engine::DestroyNow(gauge);  // the object lives on: only the component's handle ends it
    EXPECT_FALSE(Tweens::IsTweening(*obj));
    // The tween writes into a member of the destroyed component, so it must be gone before any
    // further frame runs.
    RunFrames(12, kDt);
    EXPECT_TRUE(obj->IsAlive());
    EXPECT_EQ(Tweens::liveCount(), 0u);
}

TEST_F(TweenTest, ShakeAndPunchReturnToRest) {
    obj->transform().SetLocalScale({1, 1, 1});
    obj->transform().SetLocalPosition({5, 5, 0});
    Tweens::ShakePosition(*obj, 10, 0.2f);
    RunFrames(3, kDt);
    EXPECT_NE(obj->transform().localPosition(), (Vec3{5, 5, 0}));
    RunFrames(20, kDt);
    // Compared exactly: the shake has to restore the rest position itself, not a sum of offsets
    // that nearly cancel.
    EXPECT_EQ(obj->transform().localPosition(), (Vec3{5, 5, 0}));
    Tweens::PunchScale(*obj, {0.3f, 0.3f, 0}, 0.3f);
    float peak = 1;
    for (int i = 0; i < 25; ++i) {
        RunFrames(1, kDt);
        // Sampled after each frame because the punch rises and falls within its 18 frames and only
        // the peak shows that it happened.
        peak = std::max(peak, obj->transform().localScale().x);
    }
    EXPECT_GT(peak, 1.1f);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1);
}

// A vector strength bounds each axis on its own; a position shake rides on top of moves made
// by others meanwhile, so a followed camera keeps following and still settles exactly.
TEST_F(TweenTest, ShakesPerAxisAndOnTopOfOtherMoves) {
    obj->transform().SetLocalScale({1, 2, 1});
    Tweens::ShakeScale(*obj, Vec3{0.5f, 0, 0.1f}, 0.2f);
    bool scaled = false;
    for (int i = 0; i < 20; ++i) {
        RunFrames(1, kDt);
        const Vec3 sc = obj->transform().localScale();
        EXPECT_LE(std::fabs(sc.x - 1), 0.5f);
        EXPECT_EQ(sc.y, 2);
        EXPECT_LE(std::fabs(sc.z - 1), 0.1f);
        // The bounds above would also pass for a shake that does nothing, so this records that x
        // really moved.
        scaled = scaled || sc.x != 1;
    }
    EXPECT_TRUE(scaled);
    EXPECT_EQ(obj->transform().localScale(), (Vec3{1, 2, 1}));

    obj->transform().SetLocalPosition({5, 5, 0});
    Tweens::ShakePosition(*obj, Vec3{0, 0.25f, 0}, 0.2f);
    for (int i = 0; i < 20; ++i) {
        RunFrames(1, kDt);
        // Someone else moves it every frame.
        const Vec3 at = obj->transform().localPosition();
        // Writes the shaken y back unchanged. A shake that took its own offset for someone else's
        // move would drift away from 5. The 20 steps in x add up to 25, and the last of them come
        // after the shake has ended.
        obj->transform().SetLocalPosition({at.x + 1, at.y, at.z});
        EXPECT_LE(std::fabs(obj->transform().localPosition().y - 5), 0.25f);
    }
    EXPECT_FLOAT_EQ(obj->transform().localPosition().x, 25);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 5);
}

TEST_F(TweenTest, PingPongLoopsUntilCancelled) {
    float v = 0;
    TweenId id =
        Tweens::Value(obj, 0, 1, 0.1f, [&](float x) { v = x; }).SetLoops(LoopType::PingPong);
    // One leg lasts six frames, so the value reaches 1 here and is back at 0 after six more, with
    // the tween still live.
    RunFrames(6, kDt);
    EXPECT_FLOAT_EQ(v, 1);
    RunFrames(6, kDt);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_TRUE(Tweens::IsLive(id));
    Tweens::Cancel(id);
    EXPECT_FALSE(Tweens::IsLive(id));
}

TEST_F(TweenTest, ThrowingCallbackEndsOnlyThatTween) {
    bool otherDone = false;
    // Throws from the setter. The exception must not leave RunFrames, and the delayed call must
    // still be served.
    TweenId bad = Tweens::Value(obj, 0, 1, 0.1f, [](float) { throw std::runtime_error("boom"); });
    Tweens::DelayedCall(obj, 0.05f, [&] { otherDone = true; });
    RunFrames(10, kDt);
    EXPECT_FALSE(Tweens::IsLive(bad));
    EXPECT_TRUE(otherDone);
}

struct EaseCase {
    const char* name;
    Ease ease;
    float atHalf;  // expected value at t = 0.5
};
// GoogleTest finds this overload by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, EndsAreFixedAndTheMiddleMatches) {
    EXPECT_NEAR(Evaluate(GetParam().ease, 0), 0, 1e-5f);
    EXPECT_NEAR(Evaluate(GetParam().ease, 1), 1, 1e-5f);
    // The middle tells most curves apart: InCubic gives 0.5 cubed, 0.125, and OutCubic the
    // mirrored 0.875. It may leave the 0 to 1 range, as InBack does. InQuint and InExpo share
    // 0.03125, so this check can't tell those two apart.
    EXPECT_NEAR(Evaluate(GetParam().ease, 0.5f), GetParam().atHalf, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Eases, EaseTest,
                         ::testing::Values(EaseCase{"NotSet", Ease::NotSet, 0.5f},
                                           EaseCase{"Linear", Ease::Linear, 0.5f},
                                           EaseCase{"InQuad", Ease::InQuad, 0.25f},
                                           EaseCase{"OutQuad", Ease::OutQuad, 0.75f},
                                           EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f},
                                           EaseCase{"InCubic", Ease::InCubic, 0.125f},
                                           EaseCase{"OutCubic", Ease::OutCubic, 0.875f},
                                           EaseCase{"InQuart", Ease::InQuart, 0.0625f},
                                           EaseCase{"InQuint", Ease::InQuint, 0.03125f},
                                           EaseCase{"InSine", Ease::InSine, 1 - std::cos(kPi / 4)},
                                           EaseCase{"InExpo", Ease::InExpo, 0.03125f},
                                           EaseCase{"InCirc", Ease::InCirc, 1 - std::sqrt(0.75f)},
                                           EaseCase{"OutBounce", Ease::OutBounce, 0.765625f},
                                           EaseCase{"InBack", Ease::InBack, -0.0876975f},
                                           EaseCase{"InOutCubic", Ease::InOutCubic, 0.5f},
                                           EaseCase{"InOutElastic", Ease::InOutElastic, 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Ease, OvershootingCurvesOvershoot) {
    float maxBack = 0, maxElastic = 0, maxSpring = 0;
    // Both ends are included, giving 101 samples. An overshoot lies between the ends, where the
    // curve passes 1 before settling.
    for (int i = 0; i <= 100; ++i) {
        float t = static_cast<float>(i) / 100;
        maxBack = std::max(maxBack, Evaluate(Ease::OutBack, t));
        maxElastic = std::max(maxElastic, Evaluate(Ease::OutElastic, t));
        maxSpring = std::max(maxSpring, Evaluate(Ease::Spring, t));
    }
    EXPECT_GT(maxBack, 1.05f);
    EXPECT_GT(maxElastic, 1.05f);
    EXPECT_GT(maxSpring, 1.05f);
}

// --- curves --------------------------------------------------------------------------------

TEST(Curves, AnimationCurveEvaluates) {
    // The slope is 5, so 0.5 gives 2.5. Times outside the keys hold the nearest end value: -1
    // gives 0 and 3 gives 10.
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
    struct Case {
        float t, v;
    } cases[] = {{-1, 0}, {0, 0}, {0.5f, 2.5f}, {1, 5}, {2, 10}, {3, 10}};
    for (auto c : cases) EXPECT_NEAR(line.Evaluate(c.t), c.v, 1e-4f) << c.t;
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-4f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow start
    AnimationCurve three({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    EXPECT_NEAR(three.Evaluate(1), 1, 1e-5f);
    // Halfway between the key of value 1 and the key of value 0.
    EXPECT_NEAR(three.Evaluate(1.5f), 0.5f, 1e-4f);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(Curves, CatmullRomPassesThroughItsPoints) {
    std::vector<Vec3> path = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    EXPECT_EQ(PointOnPath(path, 0), path[0]);
    EXPECT_EQ(PointOnPath(path, 1), path[3]);
    // Four points make three equal spans of the parameter, so one third lands on the second point.
    Vec3 third = PointOnPath(path, 1.0f / 3);
    EXPECT_NEAR(third.x, 10, 1e-4f);
    EXPECT_NEAR(third.y, 0, 1e-4f);
    // The curve runs between the two middle points, and the outer two only shape it, so the half
    // lies at 1.5.
    Vec3 mid = CatmullRom({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0.5f);
    EXPECT_NEAR(mid.x, 1.5f, 1e-5f);
}

TEST(Curves, SmoothDampReachesWithoutOvershootAndRespectsMaxSpeed) {
    float x = 0, v = 0;
    float fastest = 0;
    for (int i = 0; i < 240; ++i) {
        float before = x;
        // The velocity v is passed by reference and carries over between calls, so it must outlive
        // the loop body.
        x = SmoothDamp(x, 100, v, 0.3f, 150, 1.0f / 60);
        // The distance of one frame times 60 is the speed per second, which may pass the cap of
        // 150 by one percent for rounding.
        fastest = std::max(fastest, (x - before) * 60);
        ASSERT_LE(x, 100);
    }
    EXPECT_NEAR(x, 100, 0.05f);
    EXPECT_LE(fastest, 150 * 1.01f);
    Vec2 p{0, 0}, pv{};
    for (int i = 0; i < 240; ++i) p = SmoothDamp(p, Vec2{3, 4}, pv, 0.2f, 1000, 1.0f / 60);
    EXPECT_NEAR(p.x, 3, 1e-2f);
    EXPECT_NEAR(p.y, 4, 1e-2f);
}

TEST(Curves, MoveTowardsStopsAtTheTarget) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3), 3);
    // The third argument is the largest step: 9 + 3 would pass the target, so the result stops at
    // 10. It stays positive when moving down, as the next case shows.
    EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3), 10);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 3), -3);
    EXPECT_EQ(MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 10), (Vec2{3, 4}));
    // The step limits the length of the move, not each axis: 2.5 of a distance of 5 is half of the
    // way, (1.5, 2).
    Vec2 half = MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 2.5f);
    EXPECT_NEAR(half.x, 1.5f, 1e-5f);
    EXPECT_NEAR(half.y, 2.0f, 1e-5f);
}

}  // namespace
}  // namespace dusk::test
