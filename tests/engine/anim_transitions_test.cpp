// Animator states and transitions: conditions by parameter type, trigger consumption, exit
// times, state tags and normalised time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Time.h"

#include "engine/anim/Animator.h"
#include "tests/engine/anim_test_support.h"
#include "tests/engine/physics_test_scene.h"

namespace dusk::test {
namespace {

using namespace engine;

class TransitionTest : public SceneTest {
  protected:
    Animator& Play(AnimatorController& c) {
        auto& o = Make("unit");
        auto& a = o.AddComponent<Animator>();
        a.controller = &c;
        return a;
    }
    // Log lines since the test began that hold `text`.
    static int LinesWith(std::string_view text) {
        int n = 0;
        for (const std::string& l : LogTexts()) n += l.find(text) != std::string::npos;
        return n;
    }
    static void Walker(AnimatorController& c) {
        c.parameters = {{"isMoving", AnimatorParameterType::Bool, 0},
                        {"ability1", AnimatorParameterType::Trigger, 0},
                        {"cancelAbility", AnimatorParameterType::Trigger, 0},
                        {"attackSpeed", AnimatorParameterType::Float, 1}};
        c.states = {State("Idle", 1), State("Walk", 0.5f, true, "Move"),
                    State("Attack", 0.5f, false, "Attack")};
        c.states[2].speedParameter = "attackSpeed";
        c.transitions = {
            {"Idle", "Walk", {{"isMoving", ConditionMode::If, 0}}, false, 1, false},
            {"Walk", "Idle", {{"isMoving", ConditionMode::IfNot, 0}}, false, 1, false},
            {"", "Attack", {{"ability1", ConditionMode::If, 0}}, false, 1, false},
            {"Attack", "Idle", {{"cancelAbility", ConditionMode::If, 0}}, false, 1, false},
            {"Attack", "Idle", {}, true, 1, false},
        };
    }
};

struct ConditionCase {
    const char* name;
    AnimatorParameterType type;
    ConditionMode mode;
    float threshold;
    float value;
    bool moves;
};
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class ConditionTest : public TransitionTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, TakesTheTransitionWhenItHolds) {
    const ConditionCase& k = GetParam();
    AnimatorController c;
    c.parameters = {{"p", k.type, 0}};
    c.states = {State("A", 1), State("B", 1)};
    c.transitions = {{"A", "B", {{"p", k.mode, k.threshold}}, false, 1, false}};
    Animator& a = Play(c);
    switch (k.type) {
        case AnimatorParameterType::Float:
            a.SetFloat("p", k.value);
            break;
        case AnimatorParameterType::Int:
            a.SetInteger("p", static_cast<int>(k.value));
            break;
        case AnimatorParameterType::Bool:
            a.SetBool("p", k.value != 0);
            break;
        case AnimatorParameterType::Trigger:
            if (k.value != 0) a.SetTrigger("p");
            break;
    }
    RunFrames(1);
    EXPECT_EQ(a.GetCurrentStateInfo().IsName("B"), k.moves);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionTest,
    ::testing::Values(
        ConditionCase{"BoolIf", AnimatorParameterType::Bool, ConditionMode::If, 0, 1, true},
        ConditionCase{"BoolIfUnset", AnimatorParameterType::Bool, ConditionMode::If, 0, 0, false},
        ConditionCase{"BoolIfNot", AnimatorParameterType::Bool, ConditionMode::IfNot, 0, 0, true},
        ConditionCase{"Trigger", AnimatorParameterType::Trigger, ConditionMode::If, 0, 1, true},
        ConditionCase{"TriggerUnset", AnimatorParameterType::Trigger, ConditionMode::If, 0, 0,
                      false},
        ConditionCase{"FloatGreater", AnimatorParameterType::Float, ConditionMode::Greater, 0.5f,
                      0.6f, true},
        ConditionCase{"FloatNotGreater", AnimatorParameterType::Float, ConditionMode::Greater, 0.5f,
                      0.5f, false},
        ConditionCase{"FloatLess", AnimatorParameterType::Float, ConditionMode::Less, 0.5f, 0.4f,
                      true},
        ConditionCase{"IntEquals", AnimatorParameterType::Int, ConditionMode::Equals, 3, 3, true},
        ConditionCase{"IntEqualsOther", AnimatorParameterType::Int, ConditionMode::Equals, 3, 2,
                      false},
        ConditionCase{"IntNotEqual", AnimatorParameterType::Int, ConditionMode::NotEqual, 3, 2,
                      true},
        ConditionCase{"IntGreater", AnimatorParameterType::Int, ConditionMode::Greater, 3, 4,
                      true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TransitionTest, TriggerIsUsedUpByTheTransitionThatTestsIt) {
    AnimatorController c;
    Walker(c);
    Animator& a = Play(c);
    a.SetTrigger("ability1");
    EXPECT_TRUE(a.IsTriggerSet("ability1"));
    RunFrames(1);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsTag("Attack"));
    EXPECT_FALSE(a.IsTriggerSet("ability1"));
    // Set again while attacking: the any-state transition does not lead back into the same
    // state, so the trigger waits for the next state.
    a.SetTrigger("ability1");
    RunFrames(40);  // the attack ends by its exit time
    EXPECT_TRUE(a.GetCurrentStateInfo().IsTag("Attack"));
    EXPECT_FALSE(a.IsTriggerSet("ability1"));
}

TEST_F(TransitionTest, ResetTriggerWithdrawsIt) {
    AnimatorController c;
    Walker(c);
    Animator& a = Play(c);
    a.SetTrigger("ability1");
    a.ResetTrigger("ability1");
    RunFrames(1);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(TransitionTest, TagsFollowTheStates) {
    AnimatorController c;
    Walker(c);
    Animator& a = Play(c);
    const int moving = Animator::StringToHash("isMoving");
    RunFrames(1);
    EXPECT_EQ(a.GetCurrentStateInfo().tag(), "");
    a.SetBool(moving, true);
    RunFrames(1);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsTag("Move"));
    EXPECT_EQ(a.GetCurrentStateInfo().tagHash, Animator::StringToHash("Move"));
    a.SetTrigger("cancelAbility");  // not tested by any transition out of Walk: stays set
    a.SetBool(moving, false);
    RunFrames(1);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Idle"));
    EXPECT_TRUE(a.IsTriggerSet("cancelAbility"));
}

TEST_F(TransitionTest, NormalisedTimeGrowsPastOneOnLoops) {
    AnimatorController c;
    Walker(c);
    Animator& a = Play(c);
    a.SetBool("isMoving", true);
    RunFrames(1, 0.25);  // enters Walk, then plays 0.25 s of it
    RunFrames(4, 0.25);
    AnimatorStateInfo info = a.GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Walk"));
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-5f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_TRUE(info.loop);
}

TEST_F(TransitionTest, SpeedParameterScalesTheState) {
    AnimatorController c;
    Walker(c);
    Animator& a = Play(c);
    a.SetFloat("attackSpeed", 2);
    a.SetTrigger("ability1");
    RunFrames(1, 0.1);
    AnimatorStateInfo info = a.GetCurrentStateInfo();
    EXPECT_NEAR(info.normalizedTime, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(info.speedMultiplier, 2.0f);
    RunFrames(2, 0.1);  // past its end at 0.25 s of real play: back to Idle
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(TransitionTest, LoopingExitTimeWaitsForTheNextPass) {
    AnimatorController c;
    c.parameters = {{"go", AnimatorParameterType::Bool, 0}};
    c.states = {State("Loop", 1), State("Next", 1)};
    c.transitions = {{"Loop", "Next", {{"go", ConditionMode::If, 0}}, true, 0.5f, false}};
    Animator& a = Play(c);
    RunFrames(3, 0.25);  // 0.75: passed 0.5 while "go" was off
    a.SetBool("go", true);
    RunFrames(2, 0.25);  // 1.25: not at an exit point yet
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Loop"));
    RunFrames(1, 0.25);  // 1.5
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("Next"));
}

// Transitions without exit time are tested again after any change between frames, however it
// came: a setter, a setter while nothing plays, an animation event's handler.
struct ChangeCase {
    const char* name;
    // Changes "go" on the animator (of states A -> B on "go") with frames run between.
    std::function<void(Animator&, EventLog&)> act;
    bool inB;
};

TEST_F(TransitionTest, ParameterChangesBetweenFramesAreSeen) {
    const ChangeCase cases[] = {
        {"set and withdrawn before the frame",
         [](Animator& a, EventLog&) {
             a.SetBool("go", true);
             a.SetBool("go", false);
             RunFrames(1);
         },
         false},
        {"set after frames that found nothing",
         [](Animator& a, EventLog&) {
             RunFrames(3);
             a.SetBool("go", true);
             RunFrames(1);
         },
         true},
        {"set again to what it was",
         [](Animator& a, EventLog&) {
             RunFrames(1);
             a.SetBool("go", false);
             RunFrames(1);
         },
         false},
        {"set while time stands still, then played",
         [](Animator& a, EventLog&) {
             RunFrames(1);
             Time::SetScale(0);
             a.SetBool("go", true);
             RunFrames(2);
             EXPECT_TRUE(a.GetCurrentStateInfo().IsName("A"));
             Time::SetScale(1);
             RunFrames(1);
         },
         true},
        {"set while disabled, then enabled",
         [](Animator& a, EventLog&) {
             RunFrames(1);
             a.SetEnabled(false);
             a.SetBool("go", true);
             RunFrames(2);
             EXPECT_TRUE(a.GetCurrentStateInfo().IsName("A"));
             a.SetEnabled(true);
             RunFrames(1);
         },
         true},
        {"set by an animation event's handler",
         [](Animator& a, EventLog& log) {
             log.DefineHandler("Go", [&a] { a.SetBool("go", true); });
             RunFrames(4);  // the event at 0.05 s fires on frame 3, the transition follows
         },
         true},
        {"another parameter changed",
         [](Animator& a, EventLog&) {
             RunFrames(1);
             a.SetInteger("level", 4);
             RunFrames(1);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnimatorController ctl;
        ctl.parameters = {{"go", AnimatorParameterType::Bool, 0},
                          {"level", AnimatorParameterType::Int, 0}};
        ctl.states = {State("A", 1), State("B", 1)};
        ctl.states[0].events = {{0.05f, "Go", {}}};
        ctl.transitions = {{"A", "B", {{"go", ConditionMode::If, 0}}, false, 1, false}};
        auto& o = Make("unit");
        auto& log = o.AddComponent<EventLog>();
        auto& a = o.AddComponent<Animator>();
        a.controller = &ctl;
        log.DefineHandler("Go", [] {});  // a case may give it work
        c.act(a, log);
        EXPECT_EQ(a.GetCurrentStateInfo().IsName("B"), c.inB);
        Engine::DestroyNow(o);
        Time::SetScale(1);
    }
    // A default that holds is taken on the first frame.
    AnimatorController ctl;
    ctl.parameters = {{"level", AnimatorParameterType::Int, 3}};
    ctl.states = {State("A", 1), State("B", 1)};
    ctl.transitions = {{"A", "B", {{"level", ConditionMode::Greater, 2}}, false, 1, false}};
    Animator& a = Play(ctl);
    RunFrames(1);
    EXPECT_TRUE(a.GetCurrentStateInfo().IsName("B"));
}

TEST_F(TransitionTest, UnknownParameterIsReportedOnceAndIgnored) {
    AnimatorController c;
    Walker(c);
    Animator& a = Play(c);
    for (int i = 0; i < 3; ++i) a.SetBool("isFlying", true);
    a.SetFloat("isMoving", 1);  // wrong type
    EXPECT_FALSE(a.GetBool("isFlying"));
    EXPECT_FALSE(a.GetBool("isMoving"));
    EXPECT_EQ(LinesWith("no parameter \"isFlying\""), 1);
    EXPECT_EQ(LinesWith("\"isMoving\" is a bool, not a float"), 1);
}

// A kept parameter writes where the id would, whatever the animator, controller or compile it
// meets, and reports what the id would.
TEST_F(TransitionTest, AKeptParameterFollowsRebindsAndReportsAsTheIdDoes) {
    AnimatorController c, reordered;
    Walker(c);
    Walker(reordered);
    std::swap(reordered.parameters[0], reordered.parameters[3]);  // isMoving last
    Animator& a = Play(c);
    Animator& b = Play(reordered);
    AnimatorParam moving(Animator::StringToHash("isMoving"));
    AnimatorParam speed(Animator::StringToHash("attackSpeed"));
    struct Step {
        const char* name;
        std::function<void()> change;  // before the kept writes
    };
    const Step steps[] = {
        {"first use", [] {}},
        {"same binding", [] {}},
        {"other animator", [] {}},
        {"recompiled in another order",
         [&] {
             std::swap(c.parameters[0], c.parameters[1]);
             c.Compile();
         }},
        {"controller swapped", [&] { a.controller = &reordered; }},
    };
    bool value = false;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        st.change();
        value = !value;
        Animator& target = std::string(st.name) == "other animator" ? b : a;
        target.SetBool(moving, value);
        target.SetFloat(speed, value ? 3.0f : 0.5f);
        EXPECT_EQ(target.GetBool("isMoving"), value);
        EXPECT_FLOAT_EQ(target.GetFloat("attackSpeed"), value ? 3.0f : 0.5f);
        EXPECT_FALSE(target.IsTriggerSet("ability1"));
        RunFrames(1);
        EXPECT_EQ(target.CurrentStateHasTag("Move"), value);
        EXPECT_EQ(target.CurrentStateHasTag("Move"), target.GetCurrentStateInfo().IsTag("Move"));
    }
    // The wrong type, then the right one, through one kept parameter; and an unknown name.
    AnimatorParam flying(Animator::StringToHash("isFlying"));
    for (int i = 0; i < 3; ++i) {
        a.SetFloat(moving, 1);
        a.SetBool(flying, true);
    }
    a.SetBool(moving, true);
    EXPECT_TRUE(a.GetBool("isMoving"));
    EXPECT_EQ(LinesWith("no parameter \"isFlying\""), 1);
    EXPECT_EQ(LinesWith("\"isMoving\" is a bool, not a float"), 1);
    // Without a controller: nothing set, no tag.
    a.controller = nullptr;
    a.SetBool(moving, true);
    EXPECT_FALSE(a.CurrentStateHasTag(""));
    EXPECT_FALSE(a.CurrentStateHasTag("Move"));
}

TEST_F(TransitionTest, WithoutControllerNothingHappens) {
    auto& o = Make("bare");
    auto& a = o.AddComponent<Animator>();
    RunFrames(2);
    EXPECT_EQ(a.GetCurrentStateInfo().state, nullptr);
    EXPECT_EQ(a.GetCurrentStateInfo().name(), "");
    a.Play("Idle");  // reported, not thrown
}

}  // namespace
}  // namespace dusk::test
