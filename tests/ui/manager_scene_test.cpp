// The small scene managers: the effect container, the loading overlay, the minion preview rig
// and the decorative passenger.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"
#include "ui/LoadingController.h"
#include "ui/MinionPreviewController.h"
#include "ui/OcclusionManager.h"
#include "ui/ParticleManager.h"
#include "ui/PassengerManager.h"

namespace dusk {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Steps small scene managers frame by frame and checks what their static calls do to the objects
// around them. A test starts from an empty scene and adds just the manager it needs, which also
// lets the calls be tried with no manager present. Most effects are read after a frame has run,
// because destruction, the overlay and the passenger's movement are carried out there. The preview
// tests instead load a registered scene, so their rig is complete before its first frame.
class ManagerTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }
    engine::Scene* scene = nullptr;
};

// --- ParticleManager ----------------------------------------------------------------------

TEST_F(ManagerTest, ParticleRestartDestroysEveryChildAndKeepsTheContainer) {
    SceneObject& root = scene->CreateObject("Particles");
    root.AddComponent<ParticleManager>();
    ASSERT_EQ(ParticleManager::Instance()->object().name, "Particles");
    root.CreateChild("coin");
    // The children cover a nested object and, below, an inactive one, so a restart that looked
    // only at active objects would leave something behind.
    root.CreateChild("number").CreateChild("glow");
    root.CreateChild("hidden").SetActive(false);
    SceneObject& outside = scene->CreateObject("Elsewhere");

    ParticleManager::Restart();
    // Destruction is requested by Restart and has taken effect once the frame is over.
    RunFrames(1);
    EXPECT_EQ(root.childCount(), 0u);
    EXPECT_FALSE(root.destroyRequested());
    EXPECT_FALSE(outside.destroyRequested());
    ASSERT_NE(ParticleManager::Instance(), nullptr);
}

TEST_F(ManagerTest, ParticleRestartWithoutAManagerDoesNothing) {
    scene->CreateObject("Loose").CreateChild("spark");
    ParticleManager::Restart();
    RunFrames(1);
    EXPECT_EQ(scene->FindRoot("Loose")->childCount(), 1u);
}

TEST_F(ManagerTest, ALaterSceneManagerReplacesTheEarlierOne) {
    scene->CreateObject("First").AddComponent<ParticleManager>();
    auto& second = scene->CreateObject("Second").AddComponent<ParticleManager>();
    EXPECT_EQ(ParticleManager::Instance(), &second);
    // DestroyNow removes the object at once, with no frame in between. The first manager still
    // exists, but it is not put back as the instance.
    engine::Engine::DestroyNow(second.object());
    EXPECT_EQ(ParticleManager::Instance(), nullptr);
}

// --- LoadingController --------------------------------------------------------------------

TEST_F(ManagerTest, LoadingOverlayIsShownExactlyWhileActive) {
    SceneObject& root = scene->CreateObject("Loading");
    SceneObject& overlay = root.CreateChild("Overlay");
    root.CreateChild("Spinner");
    root.AddComponent<LoadingController>();
    // The controller picks its container from its own children without being told; here it has to
    // be the overlay and not the spinner.
    ASSERT_EQ(LoadingController::Instance()->container.get(), &overlay);

    RunFrames(1);
    EXPECT_FALSE(overlay.activeSelf());
    LoadingController::Activate();
    // The flag changes at once, while the overlay follows it on the next frame.
    EXPECT_TRUE(LoadingController::Instance()->active);
    RunFrames(1);
    EXPECT_TRUE(overlay.activeSelf());
    // Someone else switching the overlay off does not outlast the next frame.
    overlay.SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(overlay.activeSelf());
    engine::Time::SetScale(0);  // a purchase can run over a paused battle
    LoadingController::Deactivate();
    RunFrames(1);
    EXPECT_FALSE(overlay.activeSelf());
}

TEST_F(ManagerTest, LoadingWithoutAControllerLogsAndGoesOn) {
    LoadingController::Activate();
    LoadingController::Deactivate();
    auto logs = LogTexts();
    // One log entry for each of the two calls. The assert also guards the index below.
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("LoadingController"), std::string::npos);
}

TEST_F(ManagerTest, LoadingControllerWithoutChildrenHasNoOverlay) {
    scene->CreateObject("Bare").AddComponent<LoadingController>();
    LoadingController::Activate();
    // The active flag is set here, so these frames take the path that would show an overlay and
    // must cope with having none.
    RunFrames(2);
    EXPECT_FALSE(LoadingController::Instance()->container);
}

// --- MinionPreviewController --------------------------------------------------------------

// Counts how often a preview is shown.
class ShowCounter : public engine::Behaviour {
  public:
    int shown = 0;
    // Runs when the object becomes active, so it reveals a hide and show that leaves the final
    // state unchanged.
    void OnEnable() override { ++shown; }
};

// Loads a scene whose rig holds an inactive preview for two kinds, Zombie and Ghoul. The rig hides
// itself in the first frame, so a test calls ShowRig before it expects a preview to be active in
// the tree.
class PreviewTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        engine::Scenes::Register(1, "Previews", [this](engine::Scene& s) {
            rig = &s.CreateObject("Rig");
            auto& c = rig->AddComponent<MinionPreviewController>();
            for (auto [t, name] : {std::pair{GeneratorType::Zombie, "Zombie"},
                                   std::pair{GeneratorType::Ghoul, "Ghoul"}}) {
                SceneObject& p = rig->CreateChild(name);
                // Switched off before the counter is added, so building the scene adds nothing to
                // shown.
                p.SetActive(false);
                p.AddComponent<ShowCounter>();
                // These entries arrive after the controller was added, so its lookup can only be
                // filled once the builder has got this far.
                c.minionPreviews.push_back({t, &p});
            }
        });
        engine::Scenes::Load(1);
        RunFrames(1);
        // The rig is already hidden at this point, yet its controller is still the registered
        // instance.
        controller = MinionPreviewController::Instance();
        ASSERT_NE(controller, nullptr);
        zombie = rig->Find("Zombie");
        ghoul = rig->Find("Ghoul");
    }
    void ShowRig() { rig->SetActive(true); }

    SceneObject* rig = nullptr;
    SceneObject* zombie = nullptr;
    SceneObject* ghoul = nullptr;
    MinionPreviewController* controller = nullptr;
};

TEST_F(PreviewTest, FillsTheLookupAtCreationAndHidesItsRigAtTheFirstFrame) {
    EXPECT_EQ(controller->previewLookup.size(), 2u);
    EXPECT_EQ(controller->previewLookup.at(GeneratorType::Ghoul).get(), ghoul);
    EXPECT_FALSE(rig->activeSelf());
}

TEST_F(PreviewTest, ShowsOneKindAtATime) {
    ShowRig();
    MinionPreviewController::Enable(GeneratorType::Zombie);
    EXPECT_TRUE(zombie->activeInTree());
    MinionPreviewController::Enable(GeneratorType::Ghoul);
    // Checks the preview's own flag, since activeInTree would also be false if just the rig were
    // hidden.
    EXPECT_FALSE(zombie->activeSelf());
    EXPECT_TRUE(ghoul->activeInTree());
    EXPECT_EQ(controller->activePreview.get(), ghoul);
}

TEST_F(PreviewTest, TheKindAlreadyShownIsHiddenAndShownAgain) {
    ShowRig();
    MinionPreviewController::Enable(GeneratorType::Zombie);
    MinionPreviewController::Enable(GeneratorType::Zombie);
    EXPECT_TRUE(zombie->activeInTree());
    // The first call takes the count from 0 to 1; the second hides the preview and shows it again,
    // which makes 2.
    EXPECT_EQ(zombie->GetComponent<ShowCounter>()->shown, 2);
}

TEST_F(PreviewTest, AKindWithoutPreviewShowsNoneAndStillHidesThePrevious) {
    ShowRig();
    MinionPreviewController::Enable(GeneratorType::Ghoul);
    // Wraith has no entry in the lookup. The old preview must still go, or the wrong minion would
    // stay on view.
    MinionPreviewController::Enable(GeneratorType::Wraith);
    EXPECT_FALSE(ghoul->activeSelf());
    EXPECT_FALSE(controller->activePreview);
}

TEST_F(PreviewTest, DisableHidesTheShownPreviewAndHidingTheRigDisables) {
    ShowRig();
    MinionPreviewController::Disable();  // nothing shown: nothing happens
    MinionPreviewController::Enable(GeneratorType::Ghoul);
    MinionPreviewController::Disable();
    EXPECT_FALSE(ghoul->activeSelf());
    EXPECT_FALSE(controller->activePreview);

    MinionPreviewController::Enable(GeneratorType::Zombie);
    rig->SetActive(false);
    // The preview's own flag has to be cleared; if it stayed set, the preview would return as soon
    // as the rig did.
    EXPECT_FALSE(zombie->activeSelf());
    ShowRig();
    EXPECT_FALSE(zombie->activeInTree()) << "no preview comes back with the rig";
}

TEST_F(ManagerTest, PreviewsWithoutAControllerDoNothing) {
    MinionPreviewController::Enable(GeneratorType::Zombie);
    MinionPreviewController::Disable();
    EXPECT_EQ(MinionPreviewController::Instance(), nullptr);
}

// --- PassengerManager ---------------------------------------------------------------------

TEST_F(ManagerTest, PassengerTravelsToTheExitWithABoundedWobbleAndLeaves) {
    // The seed makes the run repeatable, while the bounds below hold for the whole speed range.
    engine::Random::Seed(7);
    SceneObject& p = scene->CreateObject("Cart");
    p.transform().SetLocalPosition({0, 1, 2});
    auto& passenger = p.AddComponent<PassengerManager>();
    passenger.ExitPos = {3, 5, 2};  // 5 units away
    // The handle turns empty when the cart is destroyed, which makes it the way to tell whether p
    // may still be used.
    engine::Ref<SceneObject> handle(&p);

    constexpr double dt = 0.05;
    float lastX = 0;
    int frames = 0;
    // The cap is 400 * 0.05 = 20 seconds, far beyond the slowest journey of about 6.7, so a cart
    // that never leaves ends the loop and fails the test.
    while (handle && frames < 400) {
        RunFrames(1, dt);
        ++frames;
        if (!handle) break;
        Vec3 at = p.transform().position();
        EXPECT_GE(at.x, lastX);
        lastX = at.x;
        // From (0, 1) to (3, 5) the slope is 4 / 3: at x = 3, y is 1 + 4 = 5. The wobble is on z
        // alone, where start and exit are equal.
        EXPECT_NEAR(at.y, 1 + at.x * 4 / 3, 1e-4f) << "on the straight line to the exit";
        // The sideways speed is at most 0.1, so one frame can carry the cart 0.05 * 0.1 = 0.005
        // past the limit before it turns back.
        EXPECT_LE(std::fabs(at.z - 2), passenger.OffsetMax + dt * 0.1f);
        // ExitPos was set after the component was added, so speed, start and length are to be
        // settled by the first frame and not on creation.
        if (frames == 1) {
            EXPECT_GE(passenger.SpeedX, 0.75f);
            EXPECT_LE(passenger.SpeedX, 1.0f);
            EXPECT_FLOAT_EQ(passenger.SpeedZ, 0.1f * passenger.SpeedX);
            EXPECT_FLOAT_EQ(passenger.JourneyLength, 5);
            EXPECT_EQ(passenger.StartPos, Vec3(0, 1, 2));
        }
    }
    EXPECT_FALSE(handle) << "removed itself at the exit";
    // 5 units at 0.75..1 units per second.
    EXPECT_GE(frames * dt, 5.0 - dt);
    // The slowest trip takes 5 / 0.75, about 6.67 seconds, and the fastest 5; one frame of slack
    // on either side absorbs the stepping.
    EXPECT_LE(frames * dt, 5 / 0.75 + dt);
}

TEST_F(ManagerTest, PassengerPlacedAtItsExitLeavesAtOnce) {
    SceneObject& p = scene->CreateObject("Cart");
    p.transform().SetLocalPosition({2, 2, 0});
    // Dividing by the zero length would give NaN, for which every ordering comparison is false, so
    // an arrival check on it could not succeed.
    p.AddComponent<PassengerManager>().ExitPos = {2, 2, 0};
    engine::Ref<SceneObject> handle(&p);
    RunFrames(1);
    EXPECT_FALSE(handle) << "a journey of length 0 is over, not 0 / 0";
}

TEST_F(ManagerTest, OcclusionSettingsRegisterNoInstance) {
    auto& o = scene->CreateObject("Occlusion").AddComponent<OcclusionManager>();
    EXPECT_EQ(o.Length, 15);
    // Unlike the other managers here, this one leaves Instance null even while its component
    // exists.
    EXPECT_EQ(OcclusionManager::Instance(), nullptr);
    EXPECT_EQ(OcclusionManager::InstanceTransform(), nullptr);
}

}  // namespace
}  // namespace dusk
