// The tweening base: every start operation records its tween, completion actions run once, and
// the recorded tweens are cancelled on destroy (always) and on disable (when asked).
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "ui/TweeningBehaviour.h"

namespace dusk {
namespace {

using engine::SceneObject;
using engine::Tweens;
using engine::Vec3;

// Checks how the tweening base keeps track of the tweens it starts, using an empty subclass so
// that only inherited behaviour is involved. The component sits on one object and moves another,
// so its owner can be disabled or destroyed while the target stays around to be measured. Each
// tween's id goes into the standard or the special list of behaviourSettings, and the cancel calls
// work from those lists. Times are counted in frames of 1/60 s, so 30 frames make the 0.5 s that
// many of the tweens last.
class Animated : public TweeningBehaviour {};

class TweeningTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Scene& scene = LoadEmptyScene();
        self = &scene.CreateObject("Animated");
        other = &scene.CreateObject("Other");
        view = &self->AddComponent<Animated>();
        // Gives the new component a frame to start before a test uses it.
        RunFrames(1);
    }

  public:  // the case table's start functions reach these
    SceneObject* self = nullptr;
    SceneObject* other = nullptr;
    Animated* view = nullptr;
};

// Every start operation over 0.5 s on `other`, with the completion action and list given.
struct StartCase {
    const char* name;
    std::function<void(TweeningTest&, TweeningBehaviour::Action, bool special)> start;
    // Set for an operation that takes no special flag, so its tween lands in the standard list
    // whatever the parameter says.
    bool alwaysStandard = false;
    // Prints the case by name, since a std::function has no readable form.
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

// The parameter pairs an operation with the special flag, so each operation runs against both
// lists.
class StartOperations : public TweeningTest,
                        public ::testing::WithParamInterface<std::tuple<StartCase, bool>> {};

TEST_P(StartOperations, RecordTheTweenAndCompleteOnceAfterTheLastStep) {
    const auto& [c, special] = GetParam();
    int done = 0;
    c.start(
        *this, [&] { ++done; }, special);
    c.start(*this, nullptr, special);  // without an action it completes silently
    const auto& settings = view->behaviourSettings;
    // A special scale gives 0 standard and 2 special ids; a delayed call asked for as special
    // still gives 2 and 0.
    const bool inSpecial = special && !c.alwaysStandard;
    EXPECT_EQ(settings.tweenIDs.size(), inSpecial ? 0u : 2u);
    EXPECT_EQ(settings.specialTweenIDs.size(), inSpecial ? 2u : 0u);
    // After 29 frames about 0.483 s have passed, just short of the end. The 30th frame completes
    // the tween, and another 30 show that the action does not run again.
    RunFrames(29, 1.0 / 60);
    EXPECT_EQ(done, 0);
    RunFrames(1, 1.0 / 60);
    EXPECT_EQ(done, 1);
    RunFrames(30, 1.0 / 60);
    EXPECT_EQ(done, 1);
}

// Seven operations, each with and without the flag, make 14 tests.
INSTANTIATE_TEST_SUITE_P(
    Tweening, StartOperations,
    ::testing::Combine(::testing::Values(StartCase{"value",
                                                   [](TweeningTest& f, auto done, bool special) {
                                                       f.view->TweenValue(*f.other, 0.0f, 1.0f,
                                                                          0.5f, 0, {}, done,
                                                                          special);
                                                   }},
                                         StartCase{"colour",
                                                   [](TweeningTest& f, auto done, bool special) {
                                                       f.view->TweenValue(*f.other, engine::Color{},
                                                                          engine::Color{1, 1, 1, 1},
                                                                          0.5f, 0, {}, done,
                                                                          special);
                                                   }},
                                         StartCase{"scale",
                                                   [](TweeningTest& f, auto done, bool special) {
                                                       f.view->TweenScale(*f.other, 0, 0.5f,
                                                                          {2, 2, 2}, done, special);
                                                   }},
                                         StartCase{"move",
                                                   [](TweeningTest& f, auto done, bool special) {
                                                       f.view->TweenMove(*f.other, 0, 0.5f,
                                                                         {5, 0, 0}, done, special);
                                                   }},
                                         StartCase{"move_local",
                                                   [](TweeningTest& f, auto done, bool special) {
                                                       f.view->TweenMoveLocal(*f.other, 0, 0.5f,
                                                                              {5, 0, 0}, done,
                                                                              special);
                                                   }},
                                         StartCase{"alpha",
                                                   [](TweeningTest& f, auto done, bool special) {
                                                       auto* g = f.other->GetComponent<
                                                           engine::ui::CanvasGroup>();
                                                       // The start function runs twice in a test, so the
                                                       // second call has to reuse the group that the first
                                                       // one added.
                                                       if (!g)
                                                           g = &f.other->AddComponent<
                                                               engine::ui::CanvasGroup>();
                                                       f.view->TweenAlphaCanvas(*g, 0, 0.5f, 0,
                                                                                done, special);
                                                   }},
                                         StartCase{"delayed_call",
                                                   [](TweeningTest& f, auto done, bool) {
                                                       f.view->TweenDelayedCall(*f.other, 0.5f,
                                                                                done);
                                                   },
                                                   true}),
                       ::testing::Bool()),
    [](const auto& p) {
        // GoogleTest needs unique names made of letters, digits and underscores, for example
        // move_local_special.
        return std::string(std::get<0>(p.param).name) +
               (std::get<1>(p.param) ? "_special" : "_standard");
    });

TEST_F(TweeningTest, ValueTweensPassEachStepAndMayIgnoreTheTimeScale) {
    engine::Time::SetScale(0);
    // -1 lies outside the tweened range of 0 to 10, so it shows whether a setter has been called
    // at all.
    float scaled = -1, unscaled = -1;
    view->TweenValue(*other, 0.0f, 10.0f, 0.5f, 0, [&](float v) { scaled = v; });
    // The last argument makes this tween ignore the time scale; it also waits 0.25 s before it
    // starts.
    view->TweenValue(
        *other, 0.0f, 10.0f, 0.5f, 0.25f, [&](float v) { unscaled = v; }, {}, false,
        engine::Ease::Linear, true);
    // 14 frames are about 0.233 s, still inside the delay.
    RunFrames(14, 1.0 / 60);
    EXPECT_EQ(unscaled, -1) << "still in its delay";
    // 45 frames in total are 0.75 s, the delay plus the full duration.
    RunFrames(31, 1.0 / 60);
    EXPECT_FLOAT_EQ(unscaled, 10);
    // The scaled tween has passed on its start value, moving the variable from -1 to 0, but gets
    // no further.
    EXPECT_NEAR(scaled, 0, 1e-4) << "game time stands still";
}

TEST_F(TweeningTest, CancellingAfterEverythingFinishedKeepsTheLists) {
    view->TweenScale(*other, 0, 0.1f, {2, 2, 2});
    view->TweenDelayedCall(*other, 0.1f, [] {});
    // Ten frames are about 0.167 s, enough for both tweens of 0.1 s to finish.
    RunFrames(10, 1.0 / 60);
    const auto before = view->behaviourSettings.tweenIDs;
    // The ids now name finished tweens. Cancelling them must neither change the list nor undo the
    // scale that was reached.
    view->CancelAllTweens();
    EXPECT_EQ(view->behaviourSettings.tweenIDs, before);
    EXPECT_EQ(other->transform().localScale().x, 2);
}

TEST_F(TweeningTest, DisablingCancelsOnlyWhenTheSettingsSaySo) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel on disable" : "keep on disable");
        view->behaviourSettings.cancelTweensOnDisable = cancel;
        // Both passes share one target, so each starts again from the origin with a counter of its
        // own.
        other->transform().SetLocalPosition({0, 0, 0});
        int done = 0;
        // 60 units in one second is one unit a frame, so x equals the number of frames the tween
        // has run.
        view->TweenMoveLocal(*other, 0, 1.0f, {60, 0, 0}, [&] { ++done; });
        RunFrames(15, 1.0 / 60);
        self->SetActive(false);
        // The owner is disabled for these 15 frames. A kept tween carries on from 15 to 30,
        // because it belongs to the other object; a cancelled one stays at 15.
        RunFrames(15, 1.0 / 60);
        self->SetActive(true);
        // Kept tweens are where they would have been; cancelled ones stay where they stopped.
        EXPECT_NEAR(other->transform().localPosition().x, cancel ? 15 : 30, 1e-3);
        // This brings the total to 60 frames, the full second, so the kept tween completes exactly
        // here and leaves nothing running for the second pass.
        RunFrames(30, 1.0 / 60);
        EXPECT_EQ(done, cancel ? 0 : 1);
    }
}

TEST_F(TweeningTest, DestroyingCancelsEveryRecordedTweenWhateverTheSettings) {
    int done = 0;
    view->TweenScale(*other, 0, 0.5f, {2, 2, 2}, [&] { ++done; });
    // Recorded as special, so the two lists hold one tween each and both must be cancelled.
    view->TweenMove(*other, 0, 0.5f, {9, 0, 0}, {}, true);
    RunFrames(6, 1.0 / 60);
    engine::Engine::Destroy(*self);
    // One second is twice what the tweens would have needed, so values still below their targets
    // mean they were stopped and not merely late.
    RunFrames(60, 1.0 / 60);
    EXPECT_EQ(done, 0);
    EXPECT_LT(other->transform().localScale().x, 2);
    EXPECT_LT(other->transform().localPosition().x, 9);
    EXPECT_EQ(Tweens::liveCount(), 0u);
}

TEST_F(TweeningTest, SpecialTweensOutliveCancellingTheStandardOnes) {
    auto loop = Tweens::RotateBy(*other, 360, 1).SetLoops(engine::LoopType::Restart);
    // This tween was started directly through Tweens, so the component knows of it only through
    // this call; true puts it in the special list.
    view->AddTweenID(true, loop);
    // No frames run in this test, so the 5 s call cannot finish by itself and can only end by
    // being cancelled.
    view->TweenDelayedCall(*other, 5, [] {});
    view->CancelSpecialTweens();
    EXPECT_FALSE(Tweens::IsLive(loop));
    EXPECT_TRUE(Tweens::IsLive(view->behaviourSettings.tweenIDs.at(0)))
        << "a delayed call is always a standard tween";

    auto wiggle = Tweens::RotateBy(*other, 10, 1).SetLoops(engine::LoopType::PingPong);
    view->AddTweenID(true, wiggle);
    // Cancels the delayed call's list and must leave the wiggle running; only CancelAllTweens
    // below covers both lists.
    view->CancelStandardTweens();
    EXPECT_TRUE(Tweens::IsLive(wiggle));
    view->CancelAllTweens();
    EXPECT_FALSE(Tweens::IsLive(wiggle));
}

TEST_F(TweeningTest, PercentagesScaleTheElementsScaleAtTheTimeOfTheCall) {
    SceneObject& element = other->CreateChild("Element");
    auto& rect = engine::ui::RectOf(element);
    // The element and the target start with the same scale, so 100 percent of the element's scale
    // is exactly what the target already has.
    element.transform().SetLocalScale({2, 4, 1});
    other->transform().SetLocalScale({2, 4, 1});
    view->TweenScaleLocalPercentage(*other, 0, 0.1f, {100, 100, 100}, rect);
    RunFrames(10, 1.0 / 60);
    EXPECT_EQ(other->transform().localScale(), (Vec3{2, 4, 1})) << "100% is no change";
    // 50% of 2, 25% of 4 and 100% of 1 each give 1.
    view->TweenScaleLocalPercentage(*other, 0, 0.1f, {50, 25, 100}, rect);
    // Had the scale been read while the tween ran, the result would be 4, 2 and 8 instead of 1, 1
    // and 1.
    element.transform().SetLocalScale({8, 8, 8});  // read at the call, not later
    RunFrames(10, 1.0 / 60);
    EXPECT_EQ(other->transform().localScale(), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace dusk
