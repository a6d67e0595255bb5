// The battle camera: the follow with its lower limit and speed cap, pause, zooms on real time,
// shake, restart and the scenes where the follow switches itself off.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/misc/CameraManager.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/BattleNecromancerController.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/fx/Camera.h"
#include "engine/tween/Curves.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Checks the battle camera frame by frame in a small scene built for each test. A test calls Load,
// which registers and loads the scene and fetches the manager through its static Instance, then
// moves the unit, calls the manager's operations and steps time with RunFrames. Results are read
// from the camera's position and size and from the manager's own fields. The build index given to
// Load matters, because the manager switches its follow on or off by it. The pick-up of the unit
// takes a frame of its own, so a test that needs movement runs at least two.
constexpr double kDt = 1.0 / 60.0;
constexpr float kInitSize = 5;

class CameraTest : public test::EngineTest {
  protected:
    // A scene with a camera at the origin, the limit at y = 0, the necromancer at `necroY`
    // (when asked) and the camera manager.
    void Load(int buildIndex, bool withNecromancer = true, float necroY = 3) {
        // Captures the arguments by value, so the builder does not depend on Load's own variables
        // when the scene runs it.
        engine::Scenes::Register(buildIndex, "Battle", [=, this](engine::Scene& s) {
            SceneObject& camObj = s.CreateObject("Camera");
            camObj.tag = "MainCamera";
            camObj.transform().SetLocalPosition({1, 0, -10});
            auto& cam = camObj.AddComponent<engine::Camera>();
            cam.orthographicSize = kInitSize;
            limit = &s.CreateObject("Limit");
            if (withNecromancer) {
                necro = &s.CreateObject("Necromancer");
                necro->transform().SetLocalPosition({0, necroY, 0});
                necro->AddComponent<battle::BattleNecromancerController>();
            }
            auto& m = s.CreateObject("CameraManager").AddComponent<CameraManager>();
            m.MainCamera = &cam;
            m.LimitCamera = limit;
        });
        engine::Scenes::Load(buildIndex);
        manager = CameraManager::Instance();
        // ASSERT macros need a function returning void, so Load hands its results over through the
        // members.
        ASSERT_NE(manager, nullptr);
        camera = manager->MainCamera.get();
        ASSERT_NE(camera, nullptr);
    }
    Vec3 CamPos() const { return camera->transform().position(); }
    // Needs a scene loaded with the necromancer, as necro is null otherwise.
    void MoveNecromancer(float y) { necro->transform().SetLocalPosition({0, y, 0}); }

    // These point into the loaded scene, which owns the objects; they are null until Load has run.
    CameraManager* manager = nullptr;
    engine::Camera* camera = nullptr;
    SceneObject* limit = nullptr;
    SceneObject* necro = nullptr;
};

TEST_F(CameraTest, TakesTheSizeAndTransformOfItsCameraAtCreation) {
    Load(2);
    EXPECT_EQ(manager->initSize, kInitSize);
    EXPECT_EQ(manager->_camTransform.get(), &camera->object());
    EXPECT_EQ(manager->_velocity, Vec3(0, 1, 0));
}

// The unit stands at y = 3, above the limit, so a follow that started in the pick-up frame would
// already show as movement.
TEST_F(CameraTest, PicksUpTheNecromancerOnTheFirstFrameWithoutMoving) {
    Load(2);
    ASSERT_NE(battle::BattleNecromancerController::Instance(), nullptr);
    RunFrames(1, kDt);
    EXPECT_EQ(manager->focusedMinion.get(), necro);
    EXPECT_EQ(CamPos(), Vec3(1, 0, -10));
}

TEST_F(CameraTest, StaysStillBelowTheLimitThenCatchesUpAtMostAtMaxSpeed) {
    Load(2, true, -4);
    RunFrames(30, kDt);
    EXPECT_EQ(CamPos(), Vec3(1, 0, -10));
    EXPECT_EQ(manager->_velocity, Vec3(0, 1, 0));

    // Far above: the camera speeds up towards the cap but never passes it.
    MoveNecromancer(200);
    Vec3 expected = CamPos();
    Vec3 velocity{0, 1, 0};
    // One step worked out by hand. The target is the unit's 200 less 1.5, while x and z are
    // already at their targets, so only y changes. The unit was picked up during the 30 still
    // frames, so the first frame of the loop moves at once.
    expected = engine::SmoothDamp(expected, {1, 198.5f, -10}, velocity, manager->smoothTime,
                                  manager->maxSpeed, static_cast<float>(kDt));
    float fastest = 0, last = CamPos().y;
    for (int i = 0; i < 600; ++i) {
        RunFrames(1, kDt);
        if (i == 0) {
            EXPECT_NEAR(CamPos().y, expected.y, 1e-5f) << "starts from (0, 1, 0)";
        }
        float step = CamPos().y - last;
        last = CamPos().y;
        // A negative step would mean the camera fell back during the chase.
        EXPECT_GE(step, 0) << "frame " << i;
        fastest = std::max(fastest, step / static_cast<float>(kDt));
    }
    // The speed is a difference of two float positions divided by the frame time, so the cap gets
    // 0.1 % of room for rounding.
    EXPECT_LE(fastest, manager->maxSpeed * 1.001f);
    EXPECT_GT(fastest, manager->maxSpeed * 0.95f) << "the cap is reached on a long chase";
    EXPECT_EQ(CamPos().x, 1);
    EXPECT_EQ(CamPos().z, -10);

    // Back below the limit after the chase: still again, and the velocity starts over.
    MoveNecromancer(-1);
    Vec3 held = CamPos();
    RunFrames(5, kDt);
    EXPECT_EQ(CamPos(), held);
    EXPECT_EQ(manager->_velocity, Vec3(0, 1, 0));
}

// The damped follow closes in on its target ever more slowly, hence ten seconds of frames and a
// tolerance instead of equality.
TEST_F(CameraTest, SettlesAtTheOffsetAboveTheUnit) {
    Load(2, true, 4);
    RunFrames(600, kDt);
    EXPECT_NEAR(CamPos().y, 4 + manager->OffsetCamera, 1e-3f);
}

TEST_F(CameraTest, PauseFreezesTheFollowButAZoomStillPlays) {
    Load(2, true, 6);
    // The first frame picks the unit up and the second moves the camera. Both must come before the
    // pause, since ZoomIn needs a followed unit and the pick-up does not run at scale 0.
    RunFrames(2, kDt);
    engine::Time::SetScale(0);
    Vec3 held = CamPos();
    RunFrames(10, kDt);
    EXPECT_EQ(CamPos(), held);

    CameraManager::ZoomIn();
    RunFrames(15, kDt);  // half the zoom: linear
    // 15 frames are 0.25 s of a 0.5 s zoom, so the size is halfway from 5 to 2, at 3.5. One frame
    // changes it by 3 / 30 = 0.1, so 0.11 lets the tween be one frame early or late.
    EXPECT_NEAR(camera->orthographicSize, (kInitSize + 2) / 2, 0.11f);
    RunFrames(30, kDt);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2);
    // Centred on the unit itself; the frozen follow does not pull it to the offset.
    EXPECT_FLOAT_EQ(CamPos().y, 6);
    EXPECT_EQ(CamPos().x, 1);

    CameraManager::ZoomOut();
    RunFrames(40, kDt);
    EXPECT_FLOAT_EQ(camera->orthographicSize, kInitSize);

    // Nothing of the follow runs while paused, not even the pick-up.
    CameraManager::Restart();
    RunFrames(3, kDt);
    EXPECT_FALSE(manager->focusedMinion);
    engine::Time::SetScale(1);
    RunFrames(1, kDt);
    EXPECT_EQ(manager->focusedMinion.get(), necro);
}

TEST_F(CameraTest, ZoomOutReturnsToTheCreationSizeWhateverTheSizeNow) {
    Load(0, false);
    // The size is 9 when the zoom starts, so ending at 5 shows that the target is the stored
    // initSize and not the size found at the call.
    manager->ChangeCameraSize(9);
    CameraManager::ZoomOut();
    RunFrames(40, kDt);
    EXPECT_FLOAT_EQ(camera->orthographicSize, kInitSize);
}

// Scene 2 has the follow on, but there is no unit to pick up. Exact equality holds because no
// tween may touch the size or the position.
TEST_F(CameraTest, ZoomInWithoutAFollowedUnitDoesNothing) {
    Load(2, false);
    RunFrames(2, kDt);
    ASSERT_FALSE(manager->focusedMinion);
    CameraManager::ZoomIn();
    RunFrames(40, kDt);
    EXPECT_EQ(camera->orthographicSize, kInitSize);
    EXPECT_EQ(CamPos(), Vec3(1, 0, -10));
}

TEST_F(CameraTest, RestartGoesToTheStartOfTheMapAndPicksTheNecromancerUpAgain) {
    Load(2, true, 8);
    RunFrames(120, kDt);
    CameraManager::Restart();
    EXPECT_FALSE(manager->focusedMinion);
    // The 0 is the height of the limit object: Restart puts the camera at the limit plus the
    // offset at once, without waiting for a frame, and keeps x and z.
    EXPECT_EQ(CamPos(), Vec3(1, 0 + manager->OffsetCamera, -10));
    RunFrames(1, kDt);
    EXPECT_EQ(manager->focusedMinion.get(), necro);
    EXPECT_EQ(CamPos(), Vec3(1, manager->OffsetCamera, -10)) << "the pick-up frame does not move";
    RunFrames(1, kDt);
    EXPECT_GT(CamPos().y, manager->OffsetCamera);
}

TEST_F(CameraTest, ShakeJittersWithinTheAmountAndReturnsToTheSameSpot) {
    Load(0, false);  // follow off: only the shake moves the camera
    RunFrames(1, kDt);
    CameraManager::Shake({0.5f, 0, 0.2f}, 0.3f);
    bool moved = false;
    // 0.3 s are 18 frames, so these 17 all fall within the shake. Each axis has its own amount: x
    // stays within 0.5 to 1.5, z within -10.2 to -9.8, and y with amount 0 does not move.
    for (int i = 0; i < 17; ++i) {
        RunFrames(1, kDt);
        Vec3 p = CamPos();
        EXPECT_LE(std::fabs(p.x - 1), 0.5f);
        EXPECT_EQ(p.y, 0);
        EXPECT_LE(std::fabs(p.z + 10), 0.2f);
        // Collected over all frames, as a single random offset may happen to be zero.
        moved = moved || p.x != 1;
    }
    EXPECT_TRUE(moved);
    RunFrames(10, kDt);
    EXPECT_FLOAT_EQ(CamPos().x, 1);
    EXPECT_FLOAT_EQ(CamPos().z, -10);
}

struct SceneCase {
    int buildIndex;
    bool follows;
    // Gives a failing case a readable name in place of the raw bytes GoogleTest prints for an
    // unknown struct.
    friend void PrintTo(const SceneCase& c, std::ostream* os) { *os << "scene " << c.buildIndex; }
};

class CameraScenes : public CameraTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(CameraScenes, FollowRunsOnlyInTheBattleSceneAndFromFiveOn) {
    const SceneCase c = GetParam();
    Load(c.buildIndex, true, 6);
    RunFrames(60, kDt);
    EXPECT_EQ(manager->enabled(), c.follows);
    // The camera starts at y = 0 and the unit at 6, so any height other than 0 means that the
    // follow has run.
    EXPECT_EQ(CamPos().y != 0, c.follows);
    // The static operations work either way.
    CameraManager::Restart();
    EXPECT_FLOAT_EQ(CamPos().y, manager->OffsetCamera);
}

INSTANTIATE_TEST_SUITE_P(BuildIndices, CameraScenes,
                         ::testing::Values(SceneCase{0, false}, SceneCase{1, false},
                                           SceneCase{2, true}, SceneCase{3, false},
                                           SceneCase{4, false}, SceneCase{5, true},
                                           SceneCase{7, true}),
                         [](const ::testing::TestParamInfo<SceneCase>& p) {
                             // Test name suffixes must be unique and hold only letters, digits and
                             // underscores, so each index may be listed once.
                             return "Scene" + std::to_string(p.param.buildIndex);
                         });

}  // namespace
}  // namespace dusk
