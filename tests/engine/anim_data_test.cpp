// Animator controllers and sprite libraries from JSON, sprite keys (on sprites and UI images),
// real-time animators and sprite resolvers.
#include <gtest/gtest.h>

#include <string>

#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/physics_test_scene.h"

namespace dusk::test {
namespace {

using namespace engine;

constexpr const char* kSkeleton = R"({
  "parameters": [{"name": "isMoving", "type": "bool"}, {"name": "ability1", "type": "trigger"},
                 {"name": "attackSpeed", "type": "float", "default": 1}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "sprites": [{"time": 0, "sprite": "skeleton"}]},
    {"name": "Walk", "tag": "Move", "length": 0.5,
     "sprites": [{"time": 0.25, "sprite": "skeleton-b"}, {"time": 0, "sprite": "skeleton-a"}]},
    {"name": "Attack", "tag": "Attack", "length": 0.5, "loop": false,
     "speedParameter": "attackSpeed",
     "events": [{"time": 0.3, "function": "AttackAnimationEvent", "argument": 2}]}],
  "transitions": [
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "isMoving"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "isMoving", "mode": "ifNot"}]},
    {"to": "Attack", "conditions": [{"parameter": "ability1"}]},
    {"from": "Attack", "to": "Idle", "hasExitTime": true}]
})";

class AnimDataTest : public SceneTest {};

TEST_F(AnimDataTest, ControllerFromJsonPlays) {
    AnimatorController c;
    c.Bind(kSkeleton);
    ASSERT_TRUE(c.compiled());
    ASSERT_EQ(c.states.size(), 3u);
    EXPECT_FALSE(c.states[2].loop);
    EXPECT_EQ(std::get<int>(c.states[2].events[0].argument), 2);
    auto& o = Make("skeleton");
    auto& sprite = o.AddComponent<SpriteRenderer>();
    auto& a = o.AddComponent<Animator>();
    a.controller = &c;
    EXPECT_FLOAT_EQ(a.GetFloat("attackSpeed"), 1.0f);
    RunFrames(1, 0.1);
    EXPECT_EQ(sprite.sprite, "skeleton");
    a.SetBool("isMoving", true);
    RunFrames(1, 0.1);  // Walk at 0.1
    EXPECT_EQ(sprite.sprite, "skeleton-a");
    RunFrames(2, 0.1);  // 0.3: the second key
    EXPECT_EQ(sprite.sprite, "skeleton-b");
    RunFrames(3, 0.1);  // 0.6 = 0.1 into the next loop
    EXPECT_EQ(sprite.sprite, "skeleton-a");
}

TEST_F(AnimDataTest, BrokenControllersAreRefusedWithTheReason) {
    struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"[", "not JSON"},
        {R"({"states": [{"name": "A", "length": 0}]})", "length above 0"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "twice"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "default state \"B\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "C"}]})", "unknown state \"C\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A",
             "conditions": [{"parameter": "x"}]}]})",
         "unknown parameter \"x\""},
        {R"({"parameters": [{"name": "f", "type": "float"}], "states": [{"name": "A"}],
             "transitions": [{"to": "A", "conditions": [{"parameter": "f", "mode": "if"}]}]})",
         "cannot be tested"},
        {R"({"parameters": [{"name": "f", "type": "vector"}]})", "unknown parameter type"},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "function": "x"}]}]})",
         "outside its clip"},
        {R"({"parameters": [{"name": "b"}], "states": [{"name": "A", "speedParameter": "b"}]})",
         "must be a float"},
        {R"({"states": [{"name": "A", "loop": "yes"}]})", "wrong type"},
    };
    for (auto& k : cases) {
        AnimatorController c;
        try {
            c.Bind(k.text);
            ADD_FAILURE() << "accepted " << k.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(k.reason), std::string::npos) << e.what();
        }
        EXPECT_TRUE(c.states.empty());
        EXPECT_FALSE(c.compiled());
    }
}

TEST_F(AnimDataTest, AnimatorOnABrokenControllerReportsAndStandsStill) {
    AnimatorController c;
    c.states.push_back({});  // a state without a name
    auto& o = Make("o");
    auto& a = o.AddComponent<Animator>();
    a.controller = &c;
    RunFrames(3);
    EXPECT_EQ(a.GetCurrentStateInfo().state, nullptr);
    int reports = 0;
    for (auto& l : LogTexts()) reports += l.find("controller is broken") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

// A marker with a sprite per state: the keys reach a UI image as they reach a sprite renderer.
constexpr const char* kMarker = R"({
  "parameters": [{"name": "Win", "type": "trigger"}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "length": 1, "sprites": [{"time": 0, "sprite": "idle"}]},
             {"name": "Win", "length": 1, "loop": false,
              "sprites": [{"time": 0, "sprite": "win-a"}, {"time": 0.5, "sprite": "win-b"}]}],
  "transitions": [{"from": "Idle", "to": "Win", "conditions": [{"parameter": "Win"}]}]
})";

TEST_F(AnimDataTest, SpriteKeysReachAUiImageWhenTheObjectHasNoSpriteRenderer) {
    AnimatorController c;
    c.Bind(kMarker);
    auto& o = Make("marker");
    auto& image = o.AddComponent<ui::Image>();
    auto& a = o.AddComponent<Animator>();
    a.controller = &c;
    RunFrames(1, 0.1);
    EXPECT_EQ(image.sprite(), "idle");
    a.SetTrigger("Win");
    RunFrames(1, 0.1);
    EXPECT_EQ(image.sprite(), "win-a");
    RunFrames(5, 0.1);
    EXPECT_EQ(image.sprite(), "win-b");
}

// Paused (time scale 0), only an animator on real time moves on.
TEST_F(AnimDataTest, AnUnscaledAnimatorPlaysWhileTheGameIsPaused) {
    AnimatorController c;
    c.Bind(kMarker);
    auto& scaled = Make("scaled").AddComponent<Animator>();
    auto& real = Make("real").AddComponent<Animator>();
    real.updateMode = AnimatorUpdateMode::UnscaledTime;
    scaled.controller = real.controller = &c;
    RunFrames(1, 0.1);
    Time::SetScale(0);
    scaled.SetTrigger("Win");
    real.SetTrigger("Win");
    RunFrames(4, 0.1);
    EXPECT_EQ(scaled.GetCurrentStateInfo().name(), "Idle") << "a paused game holds it";
    EXPECT_EQ(real.GetCurrentStateInfo().name(), "Win");
    EXPECT_NEAR(real.GetCurrentStateInfo().normalizedTime, 0.4f, 1e-4f);
    Time::SetScale(1);
}

constexpr const char* kHeads = R"({"categories": [
  {"name": "Head", "labels": [{"name": "plain", "sprite": "skull"},
                              {"name": "horned", "sprite": "horned-skull"}]},
  {"name": "Staff", "labels": [{"name": "wood", "sprite": "wizard-staff"}]}]})";

TEST_F(AnimDataTest, ResolverSwapsTheSpriteFromTheNearestLibrary) {
    SpriteLibraryAsset lib;
    lib.Bind(kHeads);
    EXPECT_EQ(lib.CategoryNames(), (std::vector<std::string>{"Head", "Staff"}));
    EXPECT_EQ(lib.LabelNames("Head"), (std::vector<std::string>{"plain", "horned"}));
    auto& unit = Make("unit");
    unit.AddComponent<SpriteLibrary>().library = &lib;
    auto& head = unit.CreateChild("head");
    auto& sprite = head.AddComponent<SpriteRenderer>();
    auto& resolver = head.AddComponent<SpriteResolver>();
    EXPECT_TRUE(resolver.SetCategoryAndLabel("Head", "horned"));
    EXPECT_EQ(sprite.sprite, "horned-skull");
    EXPECT_FALSE(resolver.SetCategoryAndLabel("Head", "golden"));
    EXPECT_EQ(sprite.sprite, "horned-skull");
    // A resolver that comes alive shows its pair.
    auto& staff = unit.CreateChild("staff");
    staff.SetActive(false);
    auto& staffSprite = staff.AddComponent<SpriteRenderer>();
    auto& staffResolver = staff.AddComponent<SpriteResolver>();
    staffResolver.category = "Staff";
    staffResolver.label = "wood";
    staff.SetActive(true);
    EXPECT_EQ(staffSprite.sprite, "wizard-staff");
}

TEST_F(AnimDataTest, BrokenLibrariesAreRefused) {
    for (const char* text :
         {R"({"categories": 1})", R"({"categories": [{"name": "A", "labels": [{"name": "x"}]}]})",
          R"({"categories": [{"name": "A", "labels": []}, {"name": "A",
                                 "labels": []}]})"}) {
        SpriteLibraryAsset lib;
        EXPECT_THROW(lib.Bind(text), std::runtime_error) << text;
        EXPECT_TRUE(lib.categories.empty());
    }
}

}  // namespace
}  // namespace dusk::test
