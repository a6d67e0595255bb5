// Scene loading: single and additive, asynchronous with held activation, unloading, kept
// objects and the tearing-down flag.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "tests/engine/Recorder.h"
#include "tests/support/EngineTest.h"

using namespace dusk::engine;
using dusk::test::Recorder;
using dusk::test::Trace;
using dusk::test::TraceOf;
using Lines = std::vector<std::string>;

namespace {

// Registers four scenes, index i under the name "S" plus i, each with one object "o" plus i whose
// Recorder writes its hooks to the shared trace. The trace outlives a test, so it is cleared
// before any of these scenes is built.
class ScenesTest : public dusk::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Trace().clear();
        for (int i = 0; i < 4; ++i)
            Scenes::Register(i, fmt::format("S{}", i), [i](Scene& s) {
                s.CreateObject(fmt::format("o{}", i)).AddComponent<Recorder>();
            });
    }
};

// The probe is gone by the time the test looks, so it leaves its findings in statics. Each starts
// as the opposite of what is expected, so a hook that did not run fails the test.
struct TeardownProbe : Behaviour {
    static inline bool sawTearingDown = false;
    static inline bool sawLoaded = true;
    void OnDestroy() override {
        sawTearingDown = Engine::TearingDown();
        sawLoaded = object().scene()->isLoaded();
    }
};

TEST_F(ScenesTest, SingleLoadReplacesAdditiveAdds) {
    Scenes::Load(0);
    Scenes::Load(1, LoadMode::Additive);
    ASSERT_EQ(Scenes::Loaded().size(), 2u);
    EXPECT_EQ(Scenes::Active()->buildIndex(), 0);
    // The default mode is single, and outside a frame the load takes effect before the call
    // returns.
    Scenes::Load(2);
    ASSERT_EQ(Scenes::Loaded().size(), 1u);
    EXPECT_EQ(Scenes::Active()->buildIndex(), 2);
    // There is no "start" in these traces because no frame ran between loading and unloading.
    EXPECT_EQ(TraceOf("o0"), (Lines{"create", "enable", "disable", "destroy"}));
    EXPECT_EQ(TraceOf("o1"), (Lines{"create", "enable", "disable", "destroy"}));
}

TEST_F(ScenesTest, LoadDuringAFrameHappensAtItsEnd) {
    Scenes::Load(0);
    struct Loader : Behaviour {
        bool loadedBeforeReturn = true;
        void OnTick() override {
            if (Time::frameCount() != 1) return;
            Scenes::Load(1);
            loadedBeforeReturn = Scenes::ByBuildIndex(1) != nullptr;
        }
    };
    // A Ref turns false once its object is destroyed, so it can be tested after the scene is gone,
    // where a plain reference would dangle.
    Ref<Loader> l(Scenes::Active()->CreateObject("loader").AddComponent<Loader>());
    RunFrames(1);
    EXPECT_FALSE(l) << "the loader's scene was unloaded";
    EXPECT_NE(Scenes::ByBuildIndex(1), nullptr);
    EXPECT_EQ(Scenes::ByBuildIndex(0), nullptr);
}

TEST_F(ScenesTest, AsyncLoadHoldsActivationUntilReleased) {
    Scenes::Load(0);
    auto op = Scenes::LoadAsync(1, LoadMode::Additive);
    // Has to be set before frames run, since an unheld load is done by the second one.
    op->allowActivation = false;
    EXPECT_EQ(op->progress, 0);
    RunFrames(3);
    // Progress stops at 0.9 while activation is held; the rest is the activation itself, so
    // waiting for 1 before releasing it would not end.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(TraceOf("o1").empty()) << "no hook may run while activation is held";
    EXPECT_EQ(Scenes::ByBuildIndex(1), nullptr);
    op->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1);
    EXPECT_EQ(TraceOf("o1"), (Lines{"create", "enable"}));
    // Creating and enabling happen in the frame that activates the scene, "start" in the one
    // after.
    RunFrames(1);
    EXPECT_EQ(TraceOf("o1"), (Lines{"create", "enable", "start"}));
    EXPECT_EQ(Scenes::Active()->buildIndex(), 0) << "additive loads keep the active scene";
}

TEST_F(ScenesTest, AsyncLoadTakesAtLeastOneFrame) {
    auto op = Scenes::LoadAsync(2);
    EXPECT_FALSE(op->isDone);
    RunFrames(1);
    EXPECT_FALSE(op->isDone);
    RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(Scenes::Active()->buildIndex(), 2);
}

TEST_F(ScenesTest, UnloadMarksNotLoadedAtOnceAndDestroysLater) {
    // Takes the place of the fixture's scene 3.
    Scenes::Register(3, "Probe",
                     [](Scene& s) { s.CreateObject("p").AddComponent<TeardownProbe>(); });
    Scenes::Load(0);
    Scenes::Load(3, LoadMode::Additive);
    // Fetched first, because the lookup by index stops finding the scene as soon as the unload is
    // requested. The pointer is good until the next frame destroys the scene and is not used after
    // that.
    Scene* s3 = Scenes::ByBuildIndex(3);
    auto op = Scenes::UnloadAsync(*s3);
    EXPECT_FALSE(s3->isLoaded());
    EXPECT_EQ(Scenes::ByBuildIndex(3), nullptr);
    EXPECT_FALSE(op->isDone);
    RunFrames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(TeardownProbe::sawTearingDown);
    EXPECT_FALSE(TeardownProbe::sawLoaded);
    EXPECT_FALSE(Engine::TearingDown());
}

TEST_F(ScenesTest, RegisteringAnIndexAgainReplacesItsBuilderForLaterBuilds) {
    Scenes::Load(1);
    Scenes::Register(1, "Again", [](Scene& s) { s.CreateObject("again"); });
    Scene* loaded = Scenes::ByBuildIndex(1);
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded->FindRoot("o1"), nullptr) << "a scene already built stays as it is";
    EXPECT_EQ(loaded->name(), "S1");
    // Builds the scene anew with the second builder and drops the old one, so `loaded` must be
    // looked up again.
    Scenes::Load(1);
    loaded = Scenes::ByBuildIndex(1);
    EXPECT_EQ(loaded->name(), "Again");
    EXPECT_NE(loaded->FindRoot("again"), nullptr);
    EXPECT_EQ(loaded->FindRoot("o1"), nullptr);
}

TEST_F(ScenesTest, KeptObjectsSurviveLoads) {
    Scenes::Load(0);
    SceneObject& keeper = Scenes::Active()->CreateObject("keeper");
    keeper.AddComponent<Recorder>();
    Scenes::KeepAcrossLoads(keeper);
    Ref<SceneObject> ref(keeper);
    Scenes::Load(1);
    Scenes::Load(2);
    EXPECT_TRUE(ref);
    // Neither load disabled or destroyed the object, and it was not created a second time.
    EXPECT_EQ(TraceOf("keeper"), (Lines{"create", "enable"}));
    // The kept object and the one in scene 2: a search still covers objects that have left their
    // scene.
    EXPECT_EQ(Engine::FindObjectsOfType<Recorder>().size(), 2u);
}

TEST_F(ScenesTest, FindObjectsOfTypeCoversScenesAndInactive) {
    Scenes::Load(0);
    Scenes::Load(1, LoadMode::Additive);
    // Goes into scene 0, which stays active after the additive load. With the two recorders
    // already there it makes 3, or 2 when inactive objects are left out.
    SceneObject& hidden = Scenes::Active()->CreateObject("hidden");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    EXPECT_EQ(Engine::FindObjectsOfType<Recorder>(false).size(), 2u);
    EXPECT_EQ(Engine::FindObjectsOfType<Recorder>(true).size(), 3u);
}

TEST_F(ScenesTest, UnknownBuildIndexIsAnErrorNotACrash) {
    Scenes::Load(0);
    // A failed single load must not unload what is there, so scene 0 stays active.
    Scenes::Load(42);
    EXPECT_EQ(Scenes::Active()->buildIndex(), 0);
    auto op = Scenes::LoadAsync(42);
    RunFrames(2);
    // The operation still finishes, so code waiting for `isDone` does not hang; the null scene is
    // what tells that it failed.
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->scene, nullptr);
}

}  // namespace
