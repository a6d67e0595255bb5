// The development test behaviours of the tweening base: the label count-down, the banner
// pop-in on unscaled time, and the button action that runs it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"
#include "ui/AGTest.h"
#include "ui/AgAnimation.h"
#include "ui/AgAnimationTester.h"

namespace dusk {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Runs the label count-down and the banner animation with frames of fixed length and compares
// labels, transforms and log entries with values worked out by hand. Each test gets an empty
// scene, and the log serves as a record of what happened in which order. The banner tests build on
// the same fixture and add a banner with three parts.
class TestBehaviours : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }
    // Picks out the numbers the count-down logs. The empty check must come before l[0], and the
    // cast is needed because isdigit is undefined for a negative char.
    static std::vector<std::string> NumberLines() {
        std::vector<std::string> out;
        for (const std::string& l : LogTexts())
            if (!l.empty() && std::isdigit(static_cast<unsigned char>(l[0]))) out.push_back(l);
        return out;
    }
    // Compares whole entries, so "Running" does not also count "Running from AgAnimation".
    static int Count(const std::string& text) {
        int n = 0;
        for (const std::string& l : LogTexts()) n += l == text;
        return n;
    }
    engine::Scene* scene = nullptr;
};

// Frames of 1/8 s: the value 100 - 4.375 k of frame k, rounded half to even (82.5 gives 82).
TEST_F(TestBehaviours, AGTestCountsItsLabelDownOverTwoSecondsOfGameTime) {
    SceneObject& o = scene->CreateObject("AGTest");
    auto& label = o.AddComponent<engine::ui::Label>();
    o.AddComponent<AGTest>().textField = &label;
    RunFrames(1, 0.125);
    EXPECT_EQ(label.text, "100");
    RunFrames(4, 0.125);
    EXPECT_EQ(label.text, "82");
    // The count ends at frame 16, where 100 - 16 * 4.375 = 30; the frames after it must not go
    // below that.
    RunFrames(20, 0.125);
    EXPECT_EQ(label.text, "30");
    // Sixteen numbers, for frames 0 to 15. The last is 100 - 65.625 = 34.375, logged as 34; the
    // final 30 reaches the label but adds no number here.
    EXPECT_EQ(NumberLines(),
              (std::vector<std::string>{"100", "96", "91", "87", "82", "78", "74", "69", "65", "61",
                                        "56", "52", "48", "43", "39", "34"}));
    EXPECT_EQ(Count("AGTest: counting down from 100 to 30"), 1);
}

TEST_F(TestBehaviours, AGTestCountsGameTimeOnly) {
    SceneObject& o = scene->CreateObject("AGTest");
    auto& label = o.AddComponent<engine::ui::Label>();
    o.AddComponent<AGTest>().textField = &label;
    RunFrames(1, 0.125);
    engine::Time::SetScale(0);
    // Forty frames of 1/8 s are 5 s of real time, well past the two seconds the count would take.
    RunFrames(40, 0.125);
    EXPECT_EQ(label.text, "100") << "a paused game holds the count";
}

class AgAnimationTest : public TestBehaviours {
  protected:
    void SetUp() override {
        TestBehaviours::SetUp();
        SceneObject& banner = scene->CreateObject("Banner");
        animation = &banner.AddComponent<AgAnimation>();
        shadow = &banner.CreateChild("Shadow");
        helmet = &banner.CreateChild("Helmet");
        bone = &banner.CreateChild("Bone");
        animation->RightWinShadow = shadow;
        animation->RightWinHelmet = helmet;
        animation->RightWinBone = bone;
        // The helmet starts away from the origin and the bone at double size, so a reset of the
        // one and any change to the other can be seen.
        helmet->transform().SetLocalPosition({5, 5, 0});
        bone->transform().SetLocalScale({2, 2, 2});
        RunFrames(1);
    }
    AgAnimation* animation = nullptr;
    SceneObject* shadow = nullptr;
    SceneObject* helmet = nullptr;
    SceneObject* bone = nullptr;
};

TEST_F(AgAnimationTest, PopsTheShadowAndHelmetInOnUnscaledTime) {
    engine::Time::SetScale(0);  // a paused game still plays it
    animation->Run();
    // No frame has run since Run, so the start pose is set by the call itself.
    EXPECT_EQ(shadow->transform().localScale(), Vec3(0, 0, 0));
    EXPECT_EQ(helmet->transform().localScale(), Vec3(0, 0, 0));
    EXPECT_EQ(helmet->transform().localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(animation->behaviourSettings.tweenIDs.size(), 4u);
    RunFrames(15, 1.0 / 60);  // 0.25 s
    EXPECT_EQ(helmet->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(helmet->transform().localPosition(), Vec3(0, 40, 0));
    // After 0.25 s the helmet has arrived, but the shadow is not yet at half size.
    EXPECT_LT(shadow->transform().localScale().x, 0.5f);
    RunFrames(45, 1.0 / 60);
    EXPECT_EQ(shadow->transform().localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(bone->transform().localScale(), Vec3(2, 2, 2)) << "only the shadow and helmet move";
    EXPECT_EQ(Count("Running from AgAnimation"), 1);
}

TEST_F(AgAnimationTest, TheTesterRunsTheTargetsAnimationOrSaysThereIsNone) {
    auto& tester = scene->CreateObject("Button").AddComponent<AgAnimationTester>();
    tester.ButtonAction();  // no target
    tester.targetObject = bone;
    tester.ButtonAction();  // a target without the animation
    // A missing target and a target without the animation give the same message, once each.
    EXPECT_EQ(Count("AgAnimation Not Found"), 2);
    EXPECT_EQ(Count("Running"), 0);

    tester.targetObject = &animation->object();
    tester.ButtonAction();
    // The tester and the animation each log their own line, and the shadow is already at zero
    // without a frame in between, so the action runs the animation directly.
    EXPECT_EQ(Count("Running"), 1);
    EXPECT_EQ(Count("Running from AgAnimation"), 1);
    EXPECT_EQ(shadow->transform().localScale(), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace dusk
