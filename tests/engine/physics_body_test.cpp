// Rigid bodies: velocity that persists, drag, mass and forces, teleports, frozen time.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics_test_scene.h"

namespace dusk::test {
namespace {

using namespace engine;

// Supplies bodies with a circle collider whose velocity, force or position a test sets directly
// before advancing the scene with Steps(). The expected numbers rest on a step of 0.02 s.
class BodyTest : public SceneTest {
  protected:
    Rigidbody& Body(Vec2 at = {}) {
        auto& o = Make("body", at);
        auto& rb = o.AddComponent<Rigidbody>();
        o.AddComponent<CircleCollider>();
        return rb;
    }
};

TEST_F(BodyTest, VelocityPersistsBetweenSteps) {
    auto& rb = Body();
    rb.velocity = {5, 0};
    Steps(10);
    // 10 steps * 0.02 s * 5 units/s = 1 unit.
    EXPECT_NEAR(rb.position().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(rb.velocity.x, 5.0f);
}

TEST_F(BodyTest, DragSlowsAndMassScalesForce) {
    auto& slowed = Body();
    slowed.drag = 1;
    slowed.velocity = {5, 0};
    // Ten units up, so the two circles never meet and each velocity shows only its own drag or
    // force.
    auto& pushed = Body({0, 10});
    pushed.mass = 2;
    pushed.AddForce({10, 0});
    Steps(1);
    EXPECT_NEAR(pushed.velocity.x, 10.0f / 2 * 0.02f, 1e-5f);
    Steps(1);  // a force lasts one step
    EXPECT_NEAR(pushed.velocity.x, 0.1f, 1e-5f);
    Steps(48);
    // 50 steps make one second, so drag 1 leaves about 5 / e = 1.84; the bounds leave room for how
    // the decay is integrated.
    EXPECT_LT(slowed.velocity.x, 2.0f);
    EXPECT_GT(slowed.velocity.x, 1.5f);
}

TEST_F(BodyTest, BadMassIsReportedAndTakenAsOne) {
    auto& o = Make("o");
    auto& rb = o.AddComponent<Rigidbody>();
    rb.mass = -3;
    rb.AddForce({1, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(rb.mass, 1.0f);
    // 1 / 1 * 0.02: the replaced mass already counts in the step that applies the force.
    EXPECT_NEAR(rb.velocity.x, 0.02f, 1e-6f);
    bool warned = false;
    for (auto& line : LogTexts()) warned |= line.find("mass -3") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(BodyTest, TeleportIsSeenAtOnce) {
    auto& rb = Body();
    Steps(1);
    rb.SetPosition({7, 7});
    std::vector<Collider*> found;
    // No step runs after SetPosition, so both the overlap query and the transform must follow the
    // move by themselves.
    EXPECT_EQ(Physics::OverlapCircle({7, 7}, 0.1f, PhysicsLayers::kAll, found), 1);
    EXPECT_EQ(rb.transform().position(), Vec3(7, 7, 0));
}

TEST_F(BodyTest, FrozenTimeDoesNotStep) {
    auto& rb = Body();
    rb.velocity = {5, 0};
    Time::SetScale(0);
    Steps(10);
    EXPECT_EQ(rb.position().x, 0.0f);
    Time::SetScale(1);
    Steps(1);
    // One step's worth, 5 * 0.02: the ten frozen ones leave no backlog to catch up.
    EXPECT_NEAR(rb.position().x, 0.1f, 1e-5f);
}

TEST_F(BodyTest, KeepsObjectDepth) {
    auto& rb = Body();
    const Vec3 at = rb.transform().localPosition();
    rb.transform().SetLocalPosition({at.x, at.y, 3});
    rb.velocity = {1, 1};
    Steps(2);
    EXPECT_EQ(rb.transform().position().z, 3.0f);
}

}  // namespace
}  // namespace dusk::test
