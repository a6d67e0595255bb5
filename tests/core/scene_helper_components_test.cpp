// Scene helpers that spawn, follow, fade, tilt, feed shaders and re-skin frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/misc/InstantiateTemplate.h"
#include "core/components/ActiveStateEvents.h"
#include "core/components/ClearAnim.h"
#include "core/components/DestroyWhenDisabled.h"
#include "core/components/FloatingText.h"
#include "core/components/FollowAxes.h"
#include "core/components/MaterialOffset.h"
#include "core/components/RandomObjectSpawner.h"
#include "core/components/SpriteLookScript.h"
#include "core/components/ToggleScaleAnimation.h"
#include "core/components/TrailWidthScaler.h"
#include "core/components/UnscaledTimeForShader.h"
#include "core/util/Extensions.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/ReskinAnimation.h"
#include "inventory/ReskinDidozo.h"
#include "tests/inventory/WardrobeFixture.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using engine::SceneObject;
using engine::Vec3;

// Gives each test an empty scene of its own. The pointer stays good only until a test loads
// another scene, after which it must not be used.
class SceneHelperComponentsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }
    // An object whose components are set up before its creation hooks run, as a builder does.
    SceneObject& Inactive(const char* name) {
        // The caller adds components and sets their fields, then calls SetActive(true), which runs
        // the creation hooks with everything in place.
        SceneObject& o = scene->CreateObject(name);
        o.SetActive(false);
        return o;
    }
    engine::Scene* scene = nullptr;
};

// With a scale of 0.5, radius 2 becomes 2 / 0.5 = 4 and 50 becomes 100. The 60 is taken as already
// scaled: it is multiplied instead, 60 * 0.5 = 30, and the call returns false.
TEST_F(SceneHelperComponentsTest, ARadiusIsDividedByTheWorldScaleUnlessItIsInScaledUnits) {
    struct Case {
        float radius;
        float expected;
        bool ok;
    };
    for (const Case c : {Case{2, 4, true}, Case{50, 100, true}, Case{60, 30, false}}) {
        SceneObject& o = scene->CreateObject("Area");
        o.transform().SetLocalScale({0.5f, 0.5f, 1});
        auto& circle = o.AddComponent<engine::CircleCollider>();
        EXPECT_EQ(Extensions::SetRadius(circle, c.radius), c.ok) << c.radius;
        EXPECT_FLOAT_EQ(circle.radius, c.expected) << c.radius;
    }
    const auto log = LogTexts();
    // Only the rejected radius is logged, and only once. The message carries both the given value
    // and the one used in its place.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Bad Radius! 60, should be 30"), 1);
}

TEST_F(SceneHelperComponentsTest, AFloatPropertyKeepsTheRendererssOtherOverrides) {
    auto& sprite = scene->CreateObject("Glow").AddComponent<engine::SpriteRenderer>();
    // Put on the renderer before the call. SetFloatProperty gets an empty block, so it has to
    // start from the renderer's own overrides, or setting _MoreGlow would wipe _Opacity.
    engine::MaterialPropertyBlock own;
    own.SetFloat("_Opacity", 0.5f);
    sprite.SetPropertyBlock(own);
    std::optional<engine::MaterialPropertyBlock> block;
    Extensions::SetFloatProperty(sprite, block, "_MoreGlow", 2);
    ASSERT_TRUE(block.has_value()) << "made when none is given";
    EXPECT_FLOAT_EQ(sprite.ResolveFloat("_MoreGlow"), 2);
    EXPECT_FLOAT_EQ(sprite.ResolveFloat("_Opacity"), 0.5f);
}

TEST_F(SceneHelperComponentsTest, TheShaderClockRunsWhilePausedAndIsZeroWhenDisabled) {
    SceneObject& o = scene->CreateObject("Portal");
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    o.AddComponent<UnscaledTimeForShader>();
    // At scale 0 the scaled clock stands still, so a value that still grows can only come from
    // unscaled time.
    engine::Time::SetScale(0);
    RunFrames(30);
    EXPECT_NEAR(sprite.ResolveFloat("_UnscaledT"), engine::Time::unscaledTime(), 1e-3);
    EXPECT_GT(sprite.ResolveFloat("_UnscaledT"), 0.4f);
    // The time scale is shared by the whole engine, so it goes back to 1 before the disable step
    // is checked.
    engine::Time::SetScale(1);
    o.SetActive(false);
    EXPECT_FLOAT_EQ(sprite.ResolveFloat("_UnscaledT"), 0);
}

TEST_F(SceneHelperComponentsTest, EffectsSpawnTurnedWithTheObjectAndNotWhileItsSceneUnloads) {
    // The prefab brings its own offset and scale, so the test can tell whether the spawner
    // combines them with its object's transform or overwrites them.
    engine::Prefabs::Register("Puff", [](SceneObject& root) {
        root.transform().SetLocalPosition({1, 0, 0});
        root.transform().SetLocalScale({2, 2, 2});
    });
    // Static so that the prefab's lambda can count without a capture. The separate reset matters
    // when the test is repeated in one process, where the initializer does not run again.
    static int smokes = 0;
    smokes = 0;
    engine::Prefabs::Register("Smoke", [](SceneObject&) { ++smokes; });
    SceneObject& o = Inactive("Torch");
    o.transform().SetLocalPosition({5, 5, 0});
    o.transform().SetLocalRotation(90);
    o.transform().SetLocalScale({3, 3, 3});
    auto& spawn = o.AddComponent<InstantiateTemplate>();
    spawn.onCreated = "Puff";
    spawn.onDestroyed = "Smoke";
    // The override shows only on the onDestroyed effect below. The onCreated one still multiplies
    // the scales.
    spawn.overrideScale = true;
    spawn.overrideScaleValues = {0.5f, 0.5f, 0.5f};
    o.SetActive(true);
    RunFrames(1);
    SceneObject* puff = scene->FindRoot("Puff");
    ASSERT_NE(puff, nullptr);
    // The prefab's offset (1, 0) turned by 90 degrees is (0, 1), and added to the torch at (5, 5)
    // that gives (5, 6).
    EXPECT_NEAR(puff->transform().position().x, 5, 1e-4) << "the offset turned by 90 degrees";
    EXPECT_NEAR(puff->transform().position().y, 6, 1e-4);
    // The prefab's scale 2 times the torch's scale 3, not the override of 0.5.
    EXPECT_EQ(puff->transform().localScale(), (Vec3{6, 6, 6}));

    engine::Engine::Destroy(o);
    RunFrames(1);
    SceneObject* smoke = scene->FindRoot("Smoke");
    ASSERT_NE(smoke, nullptr);
    // With the override on, the torch's scale of 3 plays no part: the smoke gets exactly the
    // values set.
    EXPECT_EQ(smoke->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));

    SceneObject& doomed = Inactive("Doomed");
    doomed.AddComponent<InstantiateTemplate>().onDestroyed = "Smoke";
    doomed.SetActive(true);
    RunFrames(1);
    // Doomed goes away because its scene is replaced, not through Destroy. Its onDestroyed effect
    // must stay silent, so the count remains at the torch's single smoke.
    LoadEmptyScene();
    RunFrames(1);
    EXPECT_EQ(smokes, 1) << "no smoke out of a scene being torn down";
}

// The angle is 60 degrees times the vertical part of the unit direction, with its sign turned
// round when not moving right. For (1, 1) that is 60 * 0.7071 = 42.4264, and for (0, 1), facing
// left, it is -60. The length of the move does not matter: (0, -3) gives a full 60.
TEST_F(SceneHelperComponentsTest, TheTiltFollowsTheClimbAndTheFaceTheSide) {
    struct Case {
        const char* name;
        engine::Vec2 move;
        float angle;
    };
    const Case cases[] = {
        {"straight up, facing left", {0, 1}, -60},
        {"up and right", {1, 1}, 42.4264f},
        {"sideways right", {2, 0}, 0},
        {"straight down, facing left", {0, -3}, 60},
        {"down and right", {1, -1}, -42.4264f},
        {"standing still", {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SceneObject& parent = scene->CreateObject("Bat");
        SceneObject& body = parent.CreateChild("Body");
        auto& sprite = body.AddComponent<engine::SpriteRenderer>();
        body.AddComponent<SpriteLookScript>();
        // This frame lets the script see where the parent starts. The tilt comes from the move
        // between this frame and the next.
        RunFrames(1);
        // The parent moves and the body is a child that stays put locally, so the script has to
        // read movement from world space or from its parent.
        parent.transform().SetLocalPosition(parent.transform().localPosition() + Vec3(c.move));
        RunFrames(1);
        // The sprite flips only on a move to the right. Straight up, straight down and standing
        // still all leave it unflipped.
        EXPECT_EQ(sprite.flipX, c.move.x > 0) << c.name;
        EXPECT_NEAR(body.transform().localRotation(), c.angle, 1e-3) << c.name;
    }
}

TEST_F(SceneHelperComponentsTest, FollowingKeepsTheAxesLeftOutAndPatternsStayOnTheObject) {
    SceneObject& target = scene->CreateObject("Target");
    target.transform().SetLocalPosition({7, 8, 9});
    SceneObject& o = scene->CreateObject("Follower");
    o.transform().SetLocalPosition({1, 2, 3});
    auto& follow = o.AddComponent<FollowAxes>();
    follow.Target = &target;
    // Only x is left out, so the follower keeps its own 1 there and takes 8 and 9 from the target.
    follow.xAxis = false;
    engine::Material ground;
    auto& offset = o.AddComponent<MaterialOffset>();
    offset.Materials = {&ground};
    RunFrames(1);
    EXPECT_EQ(o.transform().position(), (Vec3{1, 8, 9}));
    // The offset is the negated world position. Taken before the follow step it would have been
    // (-1, -2, -3).
    EXPECT_EQ(ground.GetVector("_WorldPosOffset"), (engine::Vec4{-1, -8, -9, 0}))
        << "the offset is taken after the follower moved";
    o.SetActive(false);
    // The ones are a fallback that differs from the expected result, so this tells an offset
    // written as zero from one that is simply absent.
    EXPECT_EQ(ground.GetVector("_WorldPosOffset", {1, 1, 1, 1}), (engine::Vec4{}));
}

TEST_F(SceneHelperComponentsTest, AFloatingTextRisesFadesAndGoes) {
    SceneObject& o = Inactive("Processing");
    auto& label = o.AddComponent<engine::ui::Label>();
    auto& floating = o.AddComponent<FloatingText>();
    floating.text = "Processing";
    floating.fontSize = 30;
    floating.duration = 1;
    floating.height = 2;
    o.SetActive(true);
    // A Ref turns false once its object is destroyed, so it can be tested at the end, when the
    // plain reference o must no longer be used.
    engine::Ref<SceneObject> alive(&o);
    // Thirty frames of 1/60 s are half the duration of 1 s, so the text has risen half of its
    // height of 2 and its alpha is about 0.5.
    RunFrames(30, 1.0 / 60);
    EXPECT_EQ(label.text, "Processing");
    EXPECT_FLOAT_EQ(label.fontSize, 30);
    EXPECT_NEAR(o.transform().localPosition().y, 1, 0.05);
    EXPECT_NEAR(label.color.a, 0.5f, 0.05f);
    // Brings the total to 70 frames, about 1.17 s, which is past the duration.
    RunFrames(40, 1.0 / 60);
    EXPECT_FALSE(alive) << "destroyed once it has risen";
}

TEST_F(SceneHelperComponentsTest, ATogglesTargetStartsAtItsScaleAndFollowsEachChange) {
    SceneObject& o = Inactive("Tab");
    auto& toggle = o.AddComponent<engine::ui::Toggle>();
    // Sets the state without raising the change event, so the icon's first scale has to come from
    // reading the toggle at creation.
    toggle.SetIsOnWithoutNotify(true);
    SceneObject& icon = o.CreateChild("Icon");
    auto& anim = o.AddComponent<ToggleScaleAnimation>();
    anim.AnimationTarget = &icon;
    anim.AnimationScale = {1.5f, 1.5f, 1.5f};
    o.SetActive(true);
    // Checked before any frame runs: the starting scale is applied directly, not animated.
    EXPECT_EQ(icon.transform().localScale(), (Vec3{1.5f, 1.5f, 1.5f})) << "at once when created";
    toggle.SetIsOn(false);
    // A change by the user is animated, so it gets 20 frames, a third of a second, to settle at
    // exactly 1.
    RunFrames(20, 1.0 / 60);
    EXPECT_EQ(icon.transform().localScale(), (Vec3{1, 1, 1}));

    SceneObject& bare = Inactive("NoToggle");
    bare.AddComponent<ToggleScaleAnimation>();
    bare.SetActive(true);
    EXPECT_EQ(bare.transform().localScale(), (Vec3{1, 1, 1})) << "without a toggle it does nothing";
}

TEST_F(SceneHelperComponentsTest, SwitchingOffTellsListenersAndDestroysOneShotObjects) {
    SceneObject& o = scene->CreateObject("Flash");
    auto& events = o.AddComponent<ActiveStateEvents>();
    std::vector<std::string> heard;
    // The object was already active when the listeners were added, so its first enabling is not
    // heard and the list starts with "off".
    events.OnObjectEnabled.AddLambda([&] { heard.push_back("on"); });
    events.OnObjectDisabled.AddLambda([&] { heard.push_back("off"); });
    o.SetActive(false);
    o.SetActive(true);
    // Destroying an active object also disables it, which accounts for the last "off".
    engine::Engine::DestroyNow(o);
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "on", "off"}));

    SceneObject& shot = scene->CreateObject("Shot");
    shot.AddComponent<DestroyWhenDisabled>();
    engine::Ref<SceneObject> alive(&shot);
    // A frame spent active must not destroy it. Only being switched off does.
    RunFrames(1);
    EXPECT_TRUE(alive);
    shot.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(alive);
}

TEST_F(SceneHelperComponentsTest, ARandomSpawnerPutsOneOfItsPrefabsUnderItself) {
    engine::Prefabs::Register("Bones", [](SceneObject&) {});
    SceneObject& o = Inactive("Grave");
    o.transform().SetLocalPosition({3, 4, 0});
    o.AddComponent<RandomObjectSpawner>().objectsToSpawn = {"Bones"};
    o.SetActive(true);
    // No frame has run yet, so the child must have been spawned during SetActive(true) itself.
    ASSERT_EQ(o.childCount(), 1u);
    EXPECT_EQ(o.child(0).transform().position(), (Vec3{3, 4, 0}));

    SceneObject& empty = Inactive("Empty");
    // An empty string stands for "nothing" in the list of prefabs, and picking it must neither
    // spawn nor fail.
    empty.AddComponent<RandomObjectSpawner>().objectsToSpawn = {""};
    empty.SetActive(true);
    EXPECT_EQ(empty.childCount(), 0u) << "an empty entry spawns nothing";
}

TEST_F(SceneHelperComponentsTest, ARandomSpawnersPickLeavesTheSharedStreamAlone) {
    engine::Prefabs::Register("Bat", [](SceneObject&) {});
    // The tag set here is how the loop below counts owls, so it need not depend on the names given
    // to spawned objects.
    engine::Prefabs::Register("Owl", [](SceneObject& owl) { owl.tag = "Owl"; });
    engine::Random::Seed(5);
    const float expected = engine::Random::Value();
    // Seeding again puts the shared stream back at the start. If any of the 40 spawners drew from
    // it, the next Value() would no longer match expected.
    engine::Random::Seed(5);
    int owls = 0;
    for (int i = 0; i < 40; ++i) {
        SceneObject& o = Inactive(("Sky" + std::to_string(i)).c_str());
        o.AddComponent<RandomObjectSpawner>().objectsToSpawn = {"Bat", "Owl"};
        o.SetActive(true);
        ASSERT_EQ(o.childCount(), 1u);
        owls += o.child(0).tag == "Owl";
    }
    EXPECT_FLOAT_EQ(engine::Random::Value(), expected)
        << "a seeded run draws what it would have drawn without the decorations";
    // An even pick gives about 20 owls out of 40. The wide limits, 6 to 34, only rule out a
    // spawner that keeps choosing the same prefab.
    EXPECT_GT(owls, 5) << "both are picked";
    EXPECT_LT(owls, 35);
}

// The widths are multiplied by the object's y scale: 0.5 * 2 = 1 and 0.1 * 2 = 0.2. Without update
// this happens once and the component then disables itself.
TEST_F(SceneHelperComponentsTest, ATrailWidensWithItsObjectOnceOrEveryFrame) {
    for (const bool update : {false, true}) {
        SceneObject& o = Inactive("Comet");
        o.transform().SetLocalScale({1, 2, 1});
        auto& trail = o.AddComponent<engine::TrailRenderer>();
        trail.startWidth = 0.5f;
        trail.endWidth = 0.1f;
        auto& scaler = o.AddComponent<TrailWidthScaler>();
        scaler.update = update;
        o.SetActive(true);
        RunFrames(1);
        EXPECT_FLOAT_EQ(trail.startWidth, 1) << update;
        EXPECT_FLOAT_EQ(trail.endWidth, 0.2f) << update;
        EXPECT_EQ(scaler.enabled(), update) << "without update it switches itself off";
        o.transform().SetLocalScale({1, 3, 1});
        RunFrames(1);
        // With update on, the factor applies to the original width, 0.5 * 3 = 1.5. Multiplying the
        // current width of 1 would give 3 and grow with each frame.
        EXPECT_FLOAT_EQ(trail.startWidth, update ? 1.5f : 1) << update;
    }
}

TEST_F(SceneHelperComponentsTest, ClearingAnAnimationFlagSetsItFalse) {
    SceneObject& o = scene->CreateObject("Model");
    auto& animator = o.AddComponent<engine::Animator>();
    animator.controller = &engine::Resources::Load<engine::AnimatorController>("Debug/Playground");
    RunFrames(1);
    // Without this check the test could pass on a flag that had never been set.
    ASSERT_TRUE(animator.GetBool("isWalking")) << "the model starts walking";
    o.AddComponent<ClearAnim>().Clear("isWalking");
    EXPECT_FALSE(animator.GetBool("isWalking"));
}

// The frame being shown and the one that should be drawn instead. The two are equal where no
// replacement applies.
struct ReskinCase {
    const char* name;
    const char* shown;
    const char* drawn;
};
// Prints the case's name in test output in place of the struct's raw bytes.
void PrintTo(const ReskinCase& c, std::ostream* os) { *os << c.name; }

class ReskinFrameTest : public ::testing::TestWithParam<ReskinCase> {};

// The key is the part after the first underscore, without the frame number: "Default_Idle_7" has
// the key "Idle", and the first sprite with that key is "Founder_Idle_1". The number 7 is not
// matched.
TEST_P(ReskinFrameTest, TheSheetsFrameOfTheSameKeyIsDrawn) {
    ReskinAnimation reskin;
    // "Founder" has no underscore and so no key. It is there to catch an empty key, as in
    // "Default_", being matched to it. No scene is needed, since Reskinned works on this list
    // alone.
    reskin.sprites = {"Founder", "Founder_Walk_1", "Founder_Idle_1", "Founder_Idle_2"};
    EXPECT_EQ(reskin.Reskinned(GetParam().shown), GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ReskinFrameTest,
    ::testing::Values(ReskinCase{"FirstOfTheKey", "Default_Idle_7", "Founder_Idle_1"},
                      ReskinCase{"KeyWithoutFrame", "Default_Walk", "Founder_Walk_1"},
                      ReskinCase{"NoMatchKeepsTheFrame", "Default_Attack_1", "Default_Attack_1"},
                      ReskinCase{"NoUnderscoreKeepsTheFrame", "Default", "Default"},
                      ReskinCase{"EmptyKeyMatchesNoFrame", "Default_", "Default_"}),
    [](const auto& c) { return std::string(c.param.name); });

class ReskinSkinTest : public WardrobeTest {};

TEST_F(ReskinSkinTest, TheSheetFollowsTheActiveSkinAndAFrameWithoutSheetStays) {
    LoadEmptyScene();
    SceneObject& o = engine::Scenes::Active()->CreateObject("Necromancer");
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "Default_Idle_1";
    auto& reskin = o.AddComponent<ReskinAnimation>();
    RunFrames(1);
    // The sheet's name is the active skin's title, picked up within a frame without any call from
    // the test.
    EXPECT_EQ(reskin.spritesheet, Skin(Who::Necromancer, "Default")->Title);
    WardrobeSkin* founder = Skin(Who::Necromancer, "Founder");
    // The skin is unlocked before it is selected, and the component then has to notice the change
    // on its next frame.
    WardrobeManager::UnlockSkin(founder, false);
    WardrobeManager::SelectSkin(founder);
    RunFrames(1);
    EXPECT_EQ(reskin.spritesheet, founder->Title);
    EXPECT_EQ(sprite.sprite, "Default_Idle_1") << "a skin without a sheet leaves the frame";
}

TEST_F(ReskinSkinTest, DidozoTakesTheActiveSkinsFlameTrailAndEffect) {
    LoadEmptyScene();
    SceneObject& o = engine::Scenes::Active()->CreateObject("Didozo");
    // Kept inactive until the renderers and the skin list are filled in, since the look is chosen
    // from them once the object is activated.
    o.SetActive(false);
    auto& look = o.AddComponent<ReskinDidozo>();
    look.sprite = &o.AddComponent<engine::SpriteRenderer>();
    look.flame = &o.CreateChild("Flame").AddComponent<engine::SpriteRenderer>();
    look.trail = &o.CreateChild("Trail").AddComponent<engine::TrailRenderer>();
    SceneObject& plainFx = o.CreateChild("PlainFx");
    SceneObject& spookyFx = o.CreateChild("SpookyFx");
    engine::Material fire;
    // Both entries must exist before they are filled in by index. Growing the list later could
    // move them.
    look.Skins.resize(2);
    look.Skins[0].WardrobeSkin = Skin(Who::Didozo, "Default");
    look.Skins[0].FlameMaterial = &fire;
    look.Skins[0].FlameColor = engine::Color(1, 0, 0, 1);
    look.Skins[0].ParticleEffect = &plainFx;
    look.Skins[1].WardrobeSkin = Skin(Who::Didozo, "Halloween");
    // Belongs to a skin that is not active, so its effect has to be switched off although the
    // child was created active.
    look.Skins[1].ParticleEffect = &spookyFx;
    o.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(plainFx.activeSelf());
    EXPECT_FALSE(spookyFx.activeSelf());
    EXPECT_TRUE(look.flame->enabled());
    EXPECT_EQ(look.flame->material.get(), &fire);
    EXPECT_EQ(look.flame->color, engine::Color(1, 0, 0, 1));
    // The default entry names no trail, so the renderer is disabled instead of keeping its earlier
    // look.
    EXPECT_FALSE(look.trail->enabled()) << "the active skin has no trail";
}

// Headless nothing is drawn: the skin's sprite is taken when the sprite table names it (the
// icon set is not read for it), and a sprite the table does not know leaves the old one.
TEST_F(ReskinSkinTest, AHeadlessDidozoTakesTheSpriteTheTableNames) {
    struct Case {
        const char* title;
        const char* expected;
    };
    const Case cases[] = {{"Didozo", "Didozo/Didozo_Sprite_Didozo"},
                          {"Didozo Unknown", "Didozo_Plain"}};
    WardrobeSkin* active = Skin(Who::Didozo, "Default");
    // The flag is global, so its old value is kept and put back after the loop. The check in the
    // loop is an EXPECT, which does not leave the test early and skip that step.
    const bool wasHeadless = engine::Application::headless;
    engine::Application::headless = true;
    for (const Case& c : cases) {
        LoadEmptyScene();
        SceneObject& o = engine::Scenes::Active()->CreateObject("Didozo");
        o.SetActive(false);
        auto& look = o.AddComponent<ReskinDidozo>();
        look.sprite = &o.AddComponent<engine::SpriteRenderer>();
        // A known starting sprite, so the second case can show that an unknown title leaves it
        // untouched.
        look.sprite->sprite = "Didozo_Plain";
        look.flame = &o.CreateChild("Flame").AddComponent<engine::SpriteRenderer>();
        look.trail = &o.CreateChild("Trail").AddComponent<engine::TrailRenderer>();
        look.Skins.resize(1);
        look.Skins[0].WardrobeSkin = active;
        // Renames the shared skin record itself, and does so before activation, because the sprite
        // is looked up by title when the object comes alive.
        active->Title = c.title;
        o.SetActive(true);
        RunFrames(1);
        EXPECT_EQ(look.sprite->sprite, c.expected) << c.title;
    }
    engine::Application::headless = wasHeadless;
}

}  // namespace
}  // namespace dusk::test
