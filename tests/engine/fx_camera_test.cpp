// The orthographic camera's conversions and the main camera.
#include <gtest/gtest.h>

#include "engine/fx/Camera.h"
#include "tests/engine/physics_test_scene.h"

namespace dusk::test {
namespace {

using namespace engine;

class CameraTest : public SceneTest {
  protected:
    Camera& MakeCamera(Vec3 at, float size, const char* tag = "MainCamera") {
        auto& o = Make("camera", at);
        o.tag = tag;
        auto& c = o.AddComponent<Camera>();
        c.orthographicSize = size;
        return c;
    }
};

TEST_F(CameraTest, Conversions) {
    Camera::SetScreenSize(540, 960);
    Camera& cam = MakeCamera({10, 20, -10}, 8);  // shows 16 units up, 9 across
    struct {
        Vec3 world, viewport, screen;
    } cases[] = {
        {{10, 20, 0}, {0.5f, 0.5f, 10}, {270, 480, 10}},
        {{5.5f, 12, 0}, {0, 0, 10}, {0, 0, 10}},
        {{14.5f, 28, -10}, {1, 1, 0}, {540, 960, 0}},
        {{12.25f, 24, 5}, {0.75f, 0.75f, 15}, {405, 720, 15}},
    };
    for (auto& c : cases) {
        Vec3 v = cam.WorldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-5f);
        EXPECT_NEAR(v.z, c.viewport.z, 1e-5f);
        Vec3 s = cam.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        Vec3 back = cam.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        EXPECT_NEAR(back.z, c.world.z, 1e-4f);
        Vec3 w = cam.ViewportToWorldPoint(c.viewport);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
    }
    EXPECT_FLOAT_EQ(cam.aspect(), 540.0f / 960.0f);
}

TEST_F(CameraTest, TurnedCameraAndOtherScreens) {
    Camera::SetScreenSize(1000, 500);
    Camera& cam = MakeCamera({0, 0, -10}, 5);
    cam.transform().SetLocalRotation(90);
    // Turned a quarter to the left, the screen's right edge looks up the world's y axis.
    Vec3 w = cam.ViewportToWorldPoint({1, 0.5f, 0});
    EXPECT_NEAR(w.x, 0, 1e-4f);
    EXPECT_NEAR(w.y, 10, 1e-4f);
    EXPECT_NEAR(cam.WorldToViewportPoint({0, 10, 0}).x, 1, 1e-5f);
    Camera::SetScreenSize(0, -4);  // kept to at least one pixel
    EXPECT_EQ(Camera::screenWidth(), 1);
    EXPECT_EQ(Camera::screenHeight(), 1);
}

TEST_F(CameraTest, MainIsTheFirstTaggedCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& ui = MakeCamera({}, 5, "Untagged");
    Camera& first = MakeCamera({}, 5);
    Camera& second = MakeCamera({}, 5);
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    EXPECT_EQ(Camera::all().size(), 3u);
    EXPECT_EQ(Camera::all().front(), &ui);
}

}  // namespace
}  // namespace dusk::test
