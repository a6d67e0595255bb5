// Animation events: every event passed fires once per pass, in order, across loops and speed
// changes, on scaled time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "tests/engine/anim_test_support.h"
#include "tests/engine/physics_test_scene.h"

namespace dusk::test {
namespace {

using namespace engine;

struct EventCase {
    const char* name;
    bool loop;
    std::vector<float> times;   // event times in a clip of 1 s, named "e<index>"
    std::vector<float> speeds;  // animator speed for each 0.25 s frame
    std::vector<std::string> expected;
};
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class AnimEventTest : public SceneTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimEventTest, FiresEachPassedEventOnce) {
    const EventCase& c = GetParam();
    AnimatorController controller;
    auto s = State("Clip", 1, c.loop);
    for (size_t i = 0; i < c.times.size(); ++i)
        s.events.push_back({c.times[i], fmt::format("e{}", i), {}});
    controller.states.push_back(s);
    auto& o = Make("unit");
    auto& log = o.AddComponent<EventLog>();
    for (size_t i = 0; i < c.times.size(); ++i) log.Listen(fmt::format("e{}", i));
    auto& animator = o.AddComponent<Animator>();
    animator.controller = &controller;
    for (float sp : c.speeds) {
        animator.speed = sp;
        RunFrames(1, 0.25);
    }
    EXPECT_EQ(log.heard, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimEventTest,
    ::testing::Values(
        // The start of the clip counts on entry, and again at each new loop.
        EventCase{
            "LoopTwice", true, {0, 0.5f}, {1, 1, 1, 1, 1, 1, 1, 1}, {"e0", "e1", "e0", "e1", "e0"}},
        // One frame spanning three loops fires all six passes in order.
        EventCase{
            "ManyLoopsInOneFrame", true, {0, 0.5f}, {10.4f}, {"e0", "e1", "e0", "e1", "e0", "e1"}},
        // An event at the very end of a loop comes before the next loop's start.
        EventCase{"EndThenStart", true, {1, 0}, {2, 2}, {"e1", "e0", "e1"}},
        EventCase{"DeclaredOutOfOrder", true, {0.6f, 0.2f}, {4}, {"e1", "e0"}},
        EventCase{"SpeedChanges", true, {0.5f}, {0.5f, 0.5f, 0.5f, 0.5f, 4, 0.1f}, {"e0", "e0"}},
        EventCase{"StandingStill", true, {0.5f}, {0, 0, 0}, {}},
        // A single clip fires its events on its one pass only.
        EventCase{"SinglePass", false, {0.5f, 1}, {2, 2, 2, 2}, {"e0", "e1"}}),
    [](const auto& param) { return std::string(param.param.name); });

class AnimatorEventTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto s = State("Clip", 1);
        s.events = {{0.25f, "first", {}}, {0.5f, "second", {}}};
        controller.states.push_back(s);
        controller.states.push_back(State("Other", 1));
        unit = &Make("unit");
        log = &unit->AddComponent<EventLog>();
        log->Listen("first");
        log->Listen("second");
        animator = &unit->AddComponent<Animator>();
        animator->controller = &controller;
    }
    AnimatorController controller;
    SceneObject* unit = nullptr;
    EventLog* log = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorEventTest, EveryBehaviourOfTheObjectHearsIt) {
    auto& second = unit->AddComponent<EventLog>();
    second.Listen("first");
    RunFrames(1, 0.3);
    EXPECT_EQ(log->heard, (std::vector<std::string>{"first"}));
    EXPECT_EQ(second.heard, (std::vector<std::string>{"first"}));
}

TEST_F(AnimatorEventTest, ThrowingHandlerIsLoggedAndOthersStillHear) {
    log->DefineHandler("first", [] { throw std::runtime_error("snapped"); });
    auto& second = unit->AddComponent<EventLog>();
    second.Listen("first");
    RunFrames(1, 0.3);
    EXPECT_EQ(second.heard, (std::vector<std::string>{"first"}));
    bool logged = false;
    for (auto& l : LogTexts()) logged |= l.find("snapped") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(AnimatorEventTest, DestroyRequestStopsFurtherEvents) {
    int later = 0;
    log->DefineHandler("first", [this] { Engine::Destroy(*unit); });
    log->DefineHandler("second", [&later] { ++later; });
    animator->speed = 3;  // both events in one frame
    RunFrames(1, 0.25);
    EXPECT_EQ(later, 0);
}

// The receivers are gathered once per frame's events; one destroyed by an earlier handler,
// at once or at the end of the frame, hears nothing more and reads gone afterwards.
TEST_F(AnimatorEventTest, BehaviourDestroyedByAnEarlierHandlerHearsNothing) {
    for (const bool now : {true, false}) {
        SCOPED_TRACE(now ? "destroyed now" : "destroyed at the end of the frame");
        SceneObject& o = Make(now ? "now" : "deferred");
        auto& killer = o.AddComponent<EventLog>();
        auto& victim = o.AddComponent<EventLog>();
        auto& witness = o.AddComponent<EventLog>();
        const Ref<EventLog> victimRef(victim);
        std::vector<std::string> victimHeard;
        for (const char* e : {"first", "second"})
            victim.DefineHandler(e, [&victimHeard, e] { victimHeard.emplace_back(e); });
        witness.Listen("second");
        killer.DefineHandler("first", [victimRef, now] {
            if (EventLog* v = victimRef.get()) {
                if (now)
                    Engine::DestroyNow(*v);
                else
                    Engine::Destroy(*v);
            }
        });
        auto& a = o.AddComponent<Animator>();
        a.controller = &controller;
        a.speed = 3;  // both events in one frame
        RunFrames(1, 0.25);
        EXPECT_TRUE(victimHeard.empty());
        EXPECT_FALSE(victimRef);
        EXPECT_EQ(witness.heard, (std::vector<std::string>{"second"}));
    }
}

TEST_F(AnimatorEventTest, JumpInAHandlerDropsTheRestOfTheOldClip) {
    log->DefineHandler("first", [this] { animator->Play("Other"); });
    animator->speed = 3;
    RunFrames(1, 0.25);
    EXPECT_TRUE(log->heard.empty());
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Other"));
}

TEST_F(AnimatorEventTest, FollowsGameTimeScale) {
    Time::SetScale(0.5f);
    RunFrames(1, 0.3);  // 0.15 s of game time
    EXPECT_EQ(log->heard, (std::vector<std::string>{}));
    RunFrames(1, 0.3);  // 0.3 s
    EXPECT_EQ(log->heard, (std::vector<std::string>{"first"}));
    Time::SetScale(0);
    RunFrames(10, 0.25);
    EXPECT_EQ(log->heard.size(), 1u);
}

TEST_F(AnimatorEventTest, DisabledAnimatorHoldsStill) {
    animator->SetEnabled(false);
    RunFrames(4, 0.25);
    EXPECT_TRUE(log->heard.empty());
    animator->SetEnabled(true);
    RunFrames(1, 0.25);
    EXPECT_EQ(log->heard, (std::vector<std::string>{"first"}));
}

TEST_F(AnimatorEventTest, UnhandledEventIsReportedOnce) {
    auto s = State("Lonely", 0.1f);
    s.events = {{0.05f, "nobody", {}}};
    controller.states.push_back(s);
    controller.Compile();
    animator->Play("Lonely");
    RunFrames(5, 0.1);
    int reports = 0;
    for (auto& l : LogTexts()) reports += l.find("\"nobody\"") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(AnimatorEventTest, ArgumentsReachTheHandler) {
    auto s = State("Args", 1);
    s.events = {{0.1f, "first", 7}, {0.2f, "first", 2.5f}, {0.3f, "first", std::string("x")}};
    controller.states.push_back(s);
    controller.Compile();
    animator->Play("Args");
    RunFrames(1, 0.3);
    ASSERT_EQ(log->args.size(), 3u);
    EXPECT_EQ(std::get<int>(log->args[0]), 7);
    EXPECT_EQ(std::get<float>(log->args[1]), 2.5f);
    EXPECT_EQ(std::get<std::string>(log->args[2]), "x");
}

}  // namespace
}  // namespace dusk::test
