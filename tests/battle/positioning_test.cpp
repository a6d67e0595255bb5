// Depth sorting by height, the camera follow's choice and move, and the shared depth camera.
#include <gtest/gtest.h>

#include <limits>

#include "battle/misc/FollowTarget.h"
#include "battle/misc/OutOfMapComponent.h"
#include "battle/misc/PositionRendererSorter.h"
#include "battle/misc/ZOrdering.h"
#include "core/units/PositionProvider.h"
#include "core/units/TargetGrid.h"
#include "core/units/TargetLookup.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "tests/battle/TestUnits.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using battle::ITargetable;
using battle::misc::FollowTarget;
using battle::misc::PositionRendererSorter;
using battle::misc::ZOrdering;

// Places sprites, cameras and minions in an empty scene, runs a set number of frames and compares
// the resulting positions with values worked out by hand. The helpers build one sorter or one
// camera each, and the derived follow fixture adds a follower with an optional limit and
// registered minions. Much depends on the frame count, since measuring, starting and damping are
// spread over frames. The last tests cover the out-of-map check, whose phase decides on which
// frames it acts.
class PositioningTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }
    PositionRendererSorter& Sorter(engine::Vec3 at, float scaleY, std::vector<engine::Vec2> shape,
                                   bool once = true) {
        auto& o = scene->CreateObject("sprite");
        // The sorter must not start before its renderer, outline and run-once flag are set, so the
        // object goes active last.
        o.SetActive(false);
        o.transform().SetLocalPosition(at);
        o.transform().SetLocalScale({1, scaleY, 1});
        auto& s = o.AddComponent<PositionRendererSorter>();
        s.rendererToBeSorted = &o.AddComponent<engine::SpriteRenderer>();
        s.physicsShape = std::move(shape);
        s.runOnlyOnce = once;
        o.SetActive(true);
        return s;
    }
    engine::Camera& MainCamera(float y) {
        auto& o = scene->CreateObject("camera");
        // ZOrdering is handed no camera by the tests; the tag marks this one as the camera to
        // find.
        o.tag = "MainCamera";
        o.transform().SetLocalPosition({0, y, -10});
        return o.AddComponent<engine::Camera>();
    }
    engine::Scene* scene = nullptr;
};

TEST_F(PositioningTest, DepthFollowsTheSpritesLowestPoint) {
    struct Case {
        const char* name;
        engine::Vec3 at;
        float scaleY;
        std::vector<engine::Vec2> shape;
        // The lowest point relative to the object's origin, after scaling.
        float bottomOffset;
    };
    // The offset is the lowest y times the vertical scale: -0.8 * 0.5 = -0.4 for the scaled
    // outline. Without an outline the unit square reaches down to -0.5. An outline wholly above
    // the origin keeps its positive 0.2 and is not cut to 0.
    const Case cases[] = {
        {"the drawn square, no outline", {1, 2, 0}, 1, {}, -0.5f},
        {"the square, scaled up", {0, -3, 0}, 2, {}, -1.0f},
        {"an outline, scaled down", {0, 1, 0}, 0.5f, {{0, 0.3f}, {0.2f, -0.8f}, {-0.1f, 0}}, -0.4f},
        {"an outline above the origin", {0, 0, 0}, 1, {{0, 0.2f}, {0, 0.6f}}, 0.2f},
    };
    for (const Case& c : cases) {
        // Kept sorters only: one that runs once would be gone after these frames, and reading its
        // offset through the reference would be invalid.
        PositionRendererSorter& s = Sorter(c.at, c.scaleY, c.shape, false);
        engine::SceneObject& o = s.object();
        RunFrames(3);
        EXPECT_NEAR(s.bottomOffset, c.bottomOffset, 1e-5f) << c.name;
        const engine::Vec3 p = o.transform().localPosition();
        EXPECT_FLOAT_EQ(p.x, c.at.x) << c.name;
        EXPECT_FLOAT_EQ(p.y, c.at.y) << c.name;
        // The depth is the height of the lowest point over 1000; for the scaled outline (1 - 0.4)
        // / 1000 = 0.0006.
        EXPECT_NEAR(p.z, (c.at.y + c.bottomOffset) / 1000.0f, 1e-7f) << c.name;
    }
}

TEST_F(PositioningTest, ASorterThatRunsOnceTakesItselfOffWhenMeasured) {
    // Keeps the object and not the sorter, because the sorter destroys itself and a reference to
    // it would dangle.
    engine::SceneObject& o = Sorter({0, 3, 0}, 1, {}).object();
    RunFrames(1);
    EXPECT_NE(o.GetComponent<PositionRendererSorter>(), nullptr);
    RunFrames(2);
    EXPECT_EQ(o.GetComponent<PositionRendererSorter>(), nullptr);
    // The depth written before the sorter left stays on the object: 2.5 / 1000.
    EXPECT_NEAR(o.transform().localPosition().z, (3 - 0.5f) / 1000.0f, 1e-7f);
}

TEST_F(PositioningTest, MeasuringWaitsAFrameAfterEveryFifteenPoints) {
    // Fifteen points fill exactly one batch, and the sixteenth spills into a second one, which
    // costs one more frame before the sorter is ready.
    std::vector<engine::Vec2> fifteen(15, {0, 0}), sixteen(16, {0, 0});
    sixteen[15] = {0, -2};  // the last point, measured in the third frame
    PositionRendererSorter& a = Sorter({}, 1, fifteen, false);
    PositionRendererSorter& b = Sorter({}, 1, sixteen, false);
    RunFrames(1);
    EXPECT_FALSE(a.ready);
    EXPECT_FALSE(b.ready);
    RunFrames(1);
    EXPECT_TRUE(a.ready);
    EXPECT_FALSE(b.ready);
    RunFrames(1);
    EXPECT_TRUE(b.ready);
    // Only the sixteenth point is that low, so this value proves that the second batch was taken
    // into account.
    EXPECT_FLOAT_EQ(b.bottomOffset, -2.0f);
}

TEST_F(PositioningTest, AKeptSorterFollowsItsObjectDown) {
    PositionRendererSorter& s = Sorter({0, 4, 0}, 1, {}, false);
    RunFrames(3);
    const engine::Vec3 at = s.object().transform().localPosition();
    // Only the height changes. The old depth is passed back in, so a new depth can only come from
    // the sorter.
    s.object().transform().SetLocalPosition({at.x, -6, at.z});
    RunFrames(1);
    EXPECT_NEAR(s.object().transform().localPosition().z, (-6 - 0.5f) / 1000.0f, 1e-7f);
    // A lower sprite is nearer: smaller depth.
    EXPECT_LT(s.object().transform().localPosition().z, 0.0f);
}

TEST_F(PositioningTest, ZOrderingKeepsTheFirstCamera) {
    MainCamera(10);
    auto& unit = scene->CreateObject("unit");
    unit.transform().SetLocalPosition({0, 4, 0});
    unit.AddComponent<ZOrdering>();
    RunFrames(2);
    // The unit stands 6 below the camera, which gives a depth of -0.6.
    EXPECT_FLOAT_EQ(unit.transform().localPosition().z, (10 - 4) / -10.0f);
    ASSERT_NE(ZOrdering::Camera(), nullptr);
    // A camera made later does not take over, even for a unit started after it.
    engine::SceneObject* first = ZOrdering::Camera();
    // With the first camera disabled, the one made next is the only enabled main camera, and the
    // first must still be used.
    first->GetComponent<engine::Camera>()->SetEnabled(false);
    MainCamera(0);
    auto& other = scene->CreateObject("other");
    other.AddComponent<ZOrdering>();
    RunFrames(2);
    EXPECT_EQ(ZOrdering::Camera(), first);
    // The second camera, at height 0, would give a depth of 0 here instead of -1.
    EXPECT_FLOAT_EQ(other.transform().localPosition().z, (10 - 0) / -10.0f);
}

class FollowTargetTest : public PositioningTest {
  protected:
    // Without a limit the follower's limitCamera stays unset, which is a case of its own in the
    // choice of target.
    FollowTarget& Follow(float cameraY, std::optional<float> limitY) {
        camera = &MainCamera(cameraY);
        auto& o = scene->CreateObject("follow");
        auto& f = o.AddComponent<FollowTarget>();
        f._camera = camera;
        if (limitY) {
            auto& limit = scene->CreateObject("limit");
            limit.transform().SetLocalPosition({0, *limitY, 0});
            f.limitCamera = &limit;
        }
        return f;
    }
    // Registers the unit on the minions' side and returns its health component, the same object
    // that PickTarget returns, so the tests can compare pointers.
    ITargetable* AddMinion(float x, float y) {
        TestUnit u = MakeUnit(*scene, 100, false, battle::LookUpType::Minions);
        u.object->transform().SetLocalPosition({x, y, 0});
        return u.health;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(FollowTargetTest, PicksTheForemostMinionTheLimitAllows) {
    struct Case {
        const char* name;
        float cameraY;
        std::optional<float> limit;
        std::vector<float> minions;
        int expected;  // index into minions, -1 for none
    };
    // The limit matters only while the camera is above it. With the camera at 6 and the limit at
    // 4, a minion at exactly 4 is refused and one at 4.5 is taken; with the camera at 2, a minion
    // at 3 is taken although it is below the limit.
    const Case cases[] = {
        {"the highest wins", 0, std::nullopt, {3, 5, 1}, 1},
        {"equal heights: the first met", 0, std::nullopt, {2, 2}, 0},
        {"camera above its limit: at the limit is ignored", 6, 4.0f, {3, 4}, -1},
        {"camera above its limit: beyond it is taken", 6, 4.0f, {3, 4.5f}, 1},
        {"camera below its limit: anyone", 2, 4.0f, {3, 1}, 0},
        {"no minions", 0, std::nullopt, {}, -1},
    };
    for (const Case& c : cases) {
        // GoogleTest calls these around the whole test only. Calling them for each case gives a
        // new scene, so minions of the case before are not picked.
        TearDown();
        SetUp();
        FollowTarget& f = Follow(c.cameraY, c.limit);
        // The follower places the camera when it starts, so read the choice as it stands.
        std::vector<ITargetable*> units;
        for (size_t i = 0; i < c.minions.size(); ++i)
            units.push_back(AddMinion(static_cast<float>(i), c.minions[i]));
        // No frame runs before PickTarget, so the camera height is exactly the one the case asks
        // for.
        camera->transform().SetPosition({0, c.cameraY, -10});
        ITargetable* expected = c.expected < 0 ? nullptr : units[static_cast<size_t>(c.expected)];
        EXPECT_EQ(f.PickTarget(), expected) << c.name;
    }
}

TEST_F(FollowTargetTest, TheCameraEasesUpToTheTargetAndStopsAtTheLimit) {
    FollowTarget& f = Follow(0, 2.0f);
    RunFrames(1);  // started: the camera sits just above the limit
    // The camera keeps 3.5 above what it follows. This gives 5.5 at the limit and 13.5 for the
    // minion at height 10 below.
    EXPECT_FLOAT_EQ(camera->transform().position().y, 2.0f + 3.5f);
    ITargetable* front = AddMinion(0, 10);
    engine::SceneObject& frontObject = dynamic_cast<battle::TargetableComponent*>(front)->object();
    float last = camera->transform().position().y;
    for (int i = 0; i < 120; ++i) {
        RunFrames(1);
        const float y = camera->transform().position().y;
        // Together the two bounds demand a rise on every frame without falling back and without
        // overshooting.
        EXPECT_GE(y, last);
        EXPECT_LE(y, 13.5f);
        last = y;
    }
    EXPECT_EQ(f.Target(), front);
    EXPECT_GT(last, 5.5f + 0.5f * (13.5f - 5.5f));  // well on its way after two seconds
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().z, -10.0f);
    // A followed minion that falls back below the limit holds the camera at the limit.
    frontObject.transform().SetLocalPosition({0, -20, 0});
    // Following the minion all the way would lead to -16.5; the camera has to settle at 2 + 3.5
    // instead. The easing slows near its goal, hence the many frames and the wide tolerance.
    for (int i = 0; i < 600; ++i) RunFrames(1);
    EXPECT_NEAR(camera->transform().position().y, 5.5f, 0.05f);
}

TEST(DampedMoveTest, EachStepClosesPartOfTheGapWithoutPassing) {
    using battle::misc::DampedMoveStep;
    const engine::Vec3 to{0, 10, 0};
    const engine::Vec3 a = DampedMoveStep({0, 0, 0}, to, 5, 1.0f / 60);
    EXPECT_GT(a.y, 0.0f);
    EXPECT_LT(a.y, 10.0f);
    // A longer move time goes slower; a zero time jumps.
    EXPECT_LT(DampedMoveStep({0, 0, 0}, to, 10, 1.0f / 60).y, a.y);
    EXPECT_EQ(DampedMoveStep({0, 0, 0}, to, 0, 1.0f / 60).y, 10.0f);
    // A long step of one second from just below the goal must still not overshoot it.
    EXPECT_LE(DampedMoveStep({0, 9.99f, 0}, to, 5, 1.0f).y, 10.0f);
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// Each out-of-map check takes the next phase of a counter shared by all of them, cycle 30, in
// the order they start: 1, 2, ... 29, 0, 1 ...
TEST_F(PositioningTest, OutOfMapChecksTakeStaggeredPhasesInStartOrder) {
    std::vector<battle::misc::OutOfMapComponent*> checks;
    // One more than the cycle, so the wrap to 0 and the new start at 1 are both seen. The check at
    // index i gets (i + 1) % 30. The first one gets 1 only if the shared counter starts afresh for
    // this test.
    for (int i = 0; i < 31; ++i)
        checks.push_back(
            &scene->CreateObject("unit").AddComponent<battle::misc::OutOfMapComponent>());
    // The phases are given out when the components start, so one frame has to run before they are
    // read.
    RunFrames(1);
    EXPECT_EQ(checks[0]->InstanceOffset(), 1);
    EXPECT_EQ(checks[10]->InstanceOffset(), 11) << "the eleventh";
    EXPECT_EQ(checks[28]->InstanceOffset(), 29);
    EXPECT_EQ(checks[29]->InstanceOffset(), 0) << "the thirtieth";
    EXPECT_EQ(checks[30]->InstanceOffset(), 1);
}

// A unit sent back to its spawn area is found there by a search later in the same frame: the
// side's target grid, built before the move, is built again.
TEST_F(PositioningTest, AUnitSentBackIsSearchedWhereItNowStands) {
    using battle::misc::TargetGrid;
    using battle::misc::TargetLookup;
    auto& field = scene->CreateObject("field");
    field.SetActive(false);
    auto& provider = field.AddComponent<battle::misc::PositionProvider>();
    auto& lane = field.CreateChild("frontline").AddComponent<engine::BoxCollider>();
    // The field reaches 2 units from the origin, so the unit placed at x 30 is well outside.
    lane.size = {4, 4};
    auto& spawn = field.CreateChild("spawn");
    spawn.transform().SetLocalPosition({0, 9, 0});
    auto& area = spawn.AddComponent<engine::BoxCollider>();
    // Tiny on purpose of the checks below: wherever in the area the unit is put, it is within 0.1
    // of (0, 9).
    area.size = {0.2f, 0.2f};
    provider.frontline = &lane;
    provider.enemySpawnArea = &area;
    provider.minionSpawnArea = &area;
    field.SetActive(true);
    TestUnit u = MakeUnit(*scene, 100, false, battle::LookUpType::Enemies);
    auto& check = u.object->AddComponent<battle::misc::OutOfMapComponent>();
    check._positionProvider = &provider;
    RunFrames(2);
    // On a frame of its check, the unit is off the field when the grid is built.
    while ((engine::Time::frameCount() + static_cast<uint64_t>(check.InstanceOffset())) % 29 != 0)
        RunFrames(1);
    u.object->transform().SetPosition({30, 0, 0});
    // Asking for the grid builds it with the unit still at x 30, which is the outdated state a
    // later search must not get.
    const auto before = TargetLookup::Grid(battle::LookUpType::Enemies);
    // Called directly, with no frame in between, so a new grid can only be the result of the move
    // and not of a new frame.
    check.OnTick();
    ASSERT_LT(u.object->transform().position().y, 9.2f) << "sent back";
    const auto after = TargetLookup::Grid(battle::LookUpType::Enemies);
    ASSERT_NE(after, before);
    // The walk starts at the spawn area, and its first item must be the unit at its new place.
    TargetGrid::Walk walk(after, {0, 9, 0});
    const TargetGrid::Item* item = walk.Next();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->target.get(), u.health);
    EXPECT_NEAR(item->position.y, 9.0f, 0.2f);
    EXPECT_NEAR(item->position.x, 0.0f, 0.2f);
}

}  // namespace
}  // namespace dusk::test
