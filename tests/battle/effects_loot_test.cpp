// Spawn and death effects, the splash cover, particles on enable; the enemy's health bar,
// lootable marks and loot drop; the loot catalogue; the type tables; the necromancer's boost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/components/BattleLootController.h"
#include "battle/components/EffectBase.h"
#include "battle/components/LootSpawnController.h"
#include "battle/components/LootableEnemiesManager.h"
#include "battle/components/ParticleRunOnEnable.h"
#include "battle/components/SplashView.h"
#include "battle/flow/BattleContext.h"
#include "battle/flow/BehaviourWithBattleContext.h"
#include "battle/flow/KingdomBattleEnvironments.h"
#include "battle/misc/CameraManager.h"
#include "battle/second_generation/BattleLootTemplatesAsset.h"
#include "battle/units/TypeLookup.h"
#include "core/config/LootableEnemiesConfiguration.h"
#include "core/config/LootableEnemiesReference.h"
#include "core/config/ThemeManager.h"
#include "core/events/EventManager.h"
#include "core/units/PositionProvider.h"
#include "economy/BoosterMinionSpeedController.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/Camera.h"
#include "engine/fx/Material.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "tests/battle/Arena.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// Runs an effect as a unit's routine would, and notes its end.
class TestRoutineHost : public engine::Behaviour {
  public:
    // The routine runs inside this call up to its first wait, so an effect that has nothing to
    // wait for has set the flag before Run returns. Both arguments are kept by address: they must
    // outlive the routine.
    void Run(EffectBase& effect, bool& ended) { StartRoutine(Play(&effect, &ended)); }

  private:
    // Takes pointers, which the coroutine frame copies, since the body goes on after the caller's
    // statement is over. The flag is set only once the whole effect has finished.
    static engine::Routine<> Play(EffectBase* effect, bool* ended) {
        co_await effect->Effect();
        *ended = true;
    }
};

// A unit at (1, 2) with scale 0.5 that carries the effect, and an empty container where the effect
// puts its copies. Each test fills in the effect's fields before it starts the routine.
class EffectTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
        // The offset and the scale differ from the defaults, so a copy that ignored the template
        // or the unit would show in the numbers.
        engine::Prefabs::Register("test/Puff", [](engine::SceneObject& o) {
            o.name = "Puff";
            o.transform().SetLocalPosition({0, 0.5f, 0});
            o.transform().SetLocalScale({2, 2, 1});
        });
        // Scale 3 tells a speaker set back to scale 1 from one that kept its template's scale (3)
        // or took the unit's too (1.5).
        engine::Prefabs::Register("test/Speaker", [](engine::SceneObject& o) {
            o.name = "Speaker";
            o.transform().SetLocalScale({3, 3, 3});
            o.AddComponent<engine::AudioSource>();
        });
        auto& layout = scene->CreateObject("Layout");
        particles = &scene->CreateObject("Particles");
        // The tests hand the effect no container. It gets there through this component, so without
        // it the copies would not turn up under the object that Under() searches.
        layout.AddComponent<misc::PositionProvider>().particlesContainer = particles;
        unit = &scene->CreateObject("unit");
        unit->transform().SetLocalPosition({1, 2, 0});
        unit->transform().SetLocalScale({0.5f, 0.5f, 1});
        body = &unit->AddComponent<engine::SpriteRenderer>();
        effect = &unit->AddComponent<EffectBase>();
        effect->hideWhileActive = {body};
    }
    // Leaves out children whose destruction has been asked for, as they may still be in the list
    // though they are as good as gone.
    std::vector<engine::SceneObject*> Under(const char* name) const {
        std::vector<engine::SceneObject*> out;
        for (engine::SceneObject* c : particles->children())
            if (c->name == name && !c->destroyRequested()) out.push_back(c);
        return out;
    }
    engine::Scene* scene = nullptr;
    engine::SceneObject* particles = nullptr;
    engine::SceneObject* unit = nullptr;
    engine::SpriteRenderer* body = nullptr;
    EffectBase* effect = nullptr;
};

TEST_F(EffectTest, WithoutATemplateTheEffectEndsAtOnce) {
    bool ended = false;
    // No frame runs between this call and the checks, so the effect has to end in the same call
    // and leave neither a hidden body nor a copy behind.
    unit->AddComponent<TestRoutineHost>().Run(*effect, ended);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(particles->children().empty());
}

TEST_F(EffectTest, TheEffectShowsItsCopyHidesTheBodyAndEndsAfterItsDuration) {
    effect->effectTemplate = "test/Puff";
    effect->duration = 0.5f;
    bool ended = false;
    unit->AddComponent<TestRoutineHost>().Run(*effect, ended);
    // The copy has to be there before any frame has run. This is an ASSERT because the next
    // statement indexes the list.
    ASSERT_EQ(Under("Puff").size(), 1u);
    engine::Transform& puff = Under("Puff")[0]->transform();
    EXPECT_FLOAT_EQ(puff.position().x, 1.0f);
    EXPECT_FLOAT_EQ(puff.position().y, 2.5f);    // the unit plus the template's own offset
    EXPECT_FLOAT_EQ(puff.localScale().x, 1.0f);  // the template's scale times the unit's
    EXPECT_FALSE(body->enabled());
    RunFrames(20, 0.02);  // 0.4 s
    EXPECT_FALSE(ended);
    // Game time stands still at time scale 0.
    engine::Time::SetScale(0);
    // Another 0.4 s of frames: counted in unscaled time this would make 0.8 s, well past the
    // duration of 0.5 s.
    RunFrames(20, 0.02);
    EXPECT_FALSE(ended);
    // The scale is global. Left at 0, the wait below would never end.
    engine::Time::SetScale(1);
    // 0.4 s from before the pause plus 6 * 0.02 makes 0.52 s of game time, just past the duration.
    RunFrames(6, 0.02);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(body->enabled());
    EXPECT_EQ(Under("Puff").size(), 1u);  // the copy looks after itself
}

TEST_F(EffectTest, TheSoundComesAfterItsDelayAndGoesWithTheClip) {
    effect->effectTemplate = "test/Puff";
    effect->duration = 0.1f;
    effect->audioSourceTemplate = "test/Speaker";
    effect->audioClip = "battle/unit_spawn";
    // Longer than the duration, so the sound falls due after the effect's own 0.1 s have run out.
    effect->delayBeforeSound = 0.2f;
    bool ended = false;
    unit->AddComponent<TestRoutineHost>().Run(*effect, ended);
    // 5 * 0.02 = 0.1 s, still short of the delay. The six frames after the next check bring it to
    // 0.22 s, just past it.
    RunFrames(5, 0.02);
    EXPECT_TRUE(Under("Speaker").empty());
    RunFrames(6, 0.02);
    ASSERT_EQ(Under("Speaker").size(), 1u);
    // Good only until the clip has run out. After that the speaker is destroyed, so the last
    // checks search the container again.
    engine::SceneObject* speaker = Under("Speaker")[0];
    EXPECT_FLOAT_EQ(speaker->transform().localScale().x, 1.0f);
    EXPECT_GE(speaker->GetComponent<engine::AudioSource>()->voiceCount(), 1);
    const float length = engine::AudioClips::Get("battle/unit_spawn")->length();
    // The length is read from the clip, so another recording does not break the test. The cast
    // rounds down; the three extra frames cover the lost remainder and the removal. A clip of 1 s
    // would give about 53 frames.
    RunFrames(static_cast<int>(length / 0.02f) + 3, 0.02);
    EXPECT_TRUE(Under("Speaker").empty());
    EXPECT_TRUE(ended);
}

TEST_F(EffectTest, TheSplashCoverWaitsForTheTheme) {
    auto& cover = scene->CreateObject("Splash");
    cover.AddComponent<SplashView>();
    // No theme manager exists yet: the cover must stay up however many frames pass, not fall after
    // a first one.
    RunFrames(5);
    EXPECT_TRUE(cover.activeSelf());
    scene->CreateObject("ThemeManager").AddComponent<ThemeManager>();
    RunFrames(2);
    EXPECT_FALSE(cover.activeSelf());
}

TEST_F(EffectTest, ParticlesPlayOnEveryEnable) {
    auto& o = scene->CreateObject("Sparks");
    // Inactive while it is put together, so that the component has its system before it is enabled
    // for the first time.
    o.SetActive(false);
    auto& system = o.AddComponent<engine::ParticleSystem>();
    o.AddComponent<ParticleRunOnEnable>().system = &system;
    o.SetActive(true);
    EXPECT_TRUE(system.isPlaying());
    // Stopped by hand first, so that playing again after the second enable can come from nothing
    // but that enable.
    system.Stop(true);
    o.SetActive(false);
    EXPECT_FALSE(system.isPlaying());
    o.SetActive(true);
    EXPECT_TRUE(system.isPlaying());
}

// Works on a whole battle arena instead of a bare scene, and resets the engine itself, since it
// does not derive from EngineTest.
class EnemyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        arena = std::make_unique<Arena>(21);
    }
    void TearDown() override {
        // The arena goes first, while the engine state it was built on is still there.
        arena.reset();
        engine::Engine::Get().Reset();
    }
    static void Frames(int n) {
        // A fixed step of 1/60 s: Frames(60) is one second of battle.
        for (int i = 0; i < n; ++i) engine::Engine::Get().Frame(1.0 / 60.0);
    }
    BattleEnemyController* Spawn(float x, float y, bool lootable = false, int rarity = 0) {
        // The spawn call's result is not used, so the new enemy is taken from the end of the list
        // of enemies found. This relies on that list being in order of creation.
        arena->enemySpawner->SpawnEnemy(arena->MakeEnemy(EnemyType::Infantry, 1), {x, y}, lootable,
                                        rarity);
        return engine::Engine::FindObjectsOfType<BattleEnemyController>(false).back();
    }
    // Null when the health's collider is not a circle.
    static engine::CircleCollider* Body(BattleEnemyController* e) {
        return dynamic_cast<engine::CircleCollider*>(e->Health()->Collider());
    }
    std::unique_ptr<Arena> arena;
};

TEST_F(EnemyTest, LootableMarksByRarity) {
    engine::Material blue, gold;
    struct Case {
        int rarity;
        bool blueShown, goldShown;
        engine::Material* material;
    };
    // Rarity 7 is neither of the two marks' own numbers. It must come out gold like 1, not
    // unmarked and not as an error.
    const Case cases[] = {
        {0, true, false, &blue}, {1, false, true, &gold}, {7, false, true, &gold}};
    for (const Case& c : cases) {
        // A fresh enemy for each case, so that no aura or material left by the case before can
        // pass the check.
        BattleEnemyController* e = Spawn(0, 5);
        // Both materials must be set before the marking call, which picks one of them for the
        // sprite.
        e->blueLootableMaterial = &blue;
        e->goldLootableMaterial = &gold;
        e->SetLootableEnemyVisuals(true, c.rarity);
        EXPECT_TRUE(e->isLootableEnemy);
        EXPECT_EQ(e->lootableEnemyRarity, c.rarity);
        EXPECT_EQ(e->blueLootableAura->activeSelf(), c.blueShown) << c.rarity;
        EXPECT_EQ(e->goldLootableAura->activeSelf(), c.goldShown) << c.rarity;
        EXPECT_EQ(e->spriteRenderer->material.get(), c.material) << c.rarity;
        EXPECT_FLOAT_EQ(Body(e)->radius, e->lootableBodyRadius) << c.rarity;
    }
}

TEST_F(EnemyTest, OnlyALootableSpawnIsMarked) {
    BattleEnemyController* plain = Spawn(0, 5);
    // Measured before the marked enemy spawns. The later comparison shows that widening one
    // enemy's circle leaves the others' alone.
    const float templateRadius = Body(plain)->radius;
    BattleEnemyController* marked = Spawn(1, 5, true, 1);
    EXPECT_FALSE(plain->isLootableEnemy);
    EXPECT_FALSE(plain->blueLootableAura->activeSelf());
    EXPECT_FALSE(plain->goldLootableAura->activeSelf());
    EXPECT_GT(Body(marked)->radius, templateRadius);
    EXPECT_FLOAT_EQ(Body(plain)->radius, templateRadius);
    EXPECT_TRUE(marked->goldLootableAura->activeSelf());
}

TEST_F(EnemyTest, ALootableEnemyWithoutABodyCircleIsATemplateFault) {
    auto& o = engine::Scenes::Active()->CreateObject("odd");
    // A box in place of the circle: marking has to widen a circle's radius and finds none, so it
    // throws. With the mark off the radius is not needed and the same object passes.
    o.AddComponent<engine::BoxCollider>();
    o.AddComponent<TargetableComponent>();
    auto& e = o.AddComponent<BattleEnemyController>();
    EXPECT_THROW(e.SetLootableEnemyVisuals(true, 0), std::logic_error);
    EXPECT_NO_THROW(e.SetLootableEnemyVisuals(false, 0));
}

TEST_F(EnemyTest, ALootableDeathDropsLootAfterTheKillEventAndBeforeDied) {
    engine::Prefabs::Register("test/LootGold", [](engine::SceneObject& o) {
        o.AddComponent<BattleLootController>().rarity = 1;
    });
    combat_v2::BattleLootTemplatesAsset catalogue;
    catalogue.lootTemplates = {{0, ""}, {1, "test/LootGold"}};
    LootableEnemiesConfiguration config;
    RewardConfig souls;
    souls.type = RewardType::Currency;
    souls.currencyType = CurrencyType::Souls;
    souls.amount = 3;
    // The one reward is in the second list, where the drop of the rarity 1 enemy finds it. With a
    // single entry, whatever way one is picked gives the same reward.
    config.remoteData.Rewards = LootableEnemiesRewards{{}, {souls}};
    auto& scene = *engine::Scenes::Active();
    auto& lootArea = scene.CreateObject("LootArea");
    lootArea.transform().SetLocalPosition({0, -2, 0});
    auto& box = lootArea.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // Centred on (0, -2), this spans x from -0.5 to 0.5 and y from -2.5 to -1.5, the bounds
    // checked after the glide.
    box.size = {1, 1};
    auto& lootRoot = scene.CreateObject("Loot");
    auto& spawner = lootRoot.AddComponent<LootSpawnController>();
    spawner.spawnArea = &box;
    // Drops become children of this object, so its child count is the number of drops. The
    // handlers and checks below rely on that.
    spawner.container = &lootRoot;
    spawner._templateProvider = &catalogue;
    auto& manager = lootRoot.AddComponent<LootableEnemiesManager>();
    manager.spawnController = &spawner;
    manager.Configuration = &config;

    std::vector<std::string> order;
    EventManager::ENEMY_KILLED.AddLambda([&](const auto&, auto&) { order.push_back("killed"); });
    BattleUnitController<BattleEnemy>::Died.AddLambda([&](auto*, const auto&) {
        // The count is read at the moment the event fires, which shows whether the drop was
        // already there and not merely that it came in the same frame.
        order.push_back(lootRoot.childCount() == 1 ? "died after loot" : "died without loot");
    });
    BattleEnemyController* e = Spawn(2, 6, true, 1);
    Frames(2);
    e->Health()->ForceKill();
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"killed", "died after loot"}));
    ASSERT_EQ(lootRoot.childCount(), 1u);
    auto* loot = lootRoot.child(0).GetComponent<BattleLootController>();
    EXPECT_EQ(loot->reward, souls);
    // It glides from the death point to a point of the loot area in a second.
    EXPECT_NEAR(loot->transform().position().x, 2.0f, 0.2f);
    // 70 frames are about 1.17 s, enough for the one-second glide to be over.
    Frames(70);
    const engine::Vec3 end = loot->transform().position();
    EXPECT_NEAR(end.x, loot->endSpawnPosition.x, 1e-4f);
    EXPECT_NEAR(end.y, loot->endSpawnPosition.y, 1e-4f);
    EXPECT_LE(std::abs(end.x), 0.5f);
    EXPECT_LE(std::abs(end.y + 2), 0.5f);
    // Blue has no template: the death is still counted, nothing drops and the miss is logged.
    BattleEnemyController* blue = Spawn(0, 6, true, 0);
    Frames(2);
    blue->Health()->ForceKill();
    Frames(2);
    EXPECT_EQ(lootRoot.childCount(), 1u);
    // The text comes from the first drop, which is still the container's one child. It shows that
    // the second death was reported, not that it dropped anything.
    EXPECT_EQ(order.back(), "died after loot");
}

TEST_F(EnemyTest, TheHealthBarShowsHealthOverTheBaseHealth) {
    BattleEnemyController* e = Spawn(0, 5);
    auto& barObject = e->object().CreateChild("HealthBar");
    auto& bar = barObject.AddComponent<engine::ui::Slider>();
    e->healthProgress = &bar;
    Frames(2);
    const double base = e->InitialData()->Health();
    TakeDamageInfo hit(nullptr, base / 4, 0, false, false);
    e->Health()->TakeDamage(hit);
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);
    // Hidden, the bar keeps its value; the next hit after it shows again catches up.
    barObject.SetActive(false);
    TakeDamageInfo second(nullptr, base / 4, 0, false, false);
    e->Health()->TakeDamage(second);
    // The health is now at one half, but the hidden bar was not written to.
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);
    barObject.SetActive(true);
    TakeDamageInfo third(nullptr, base / 4, 0, false, false);
    e->Health()->TakeDamage(third);
    // Three hits of a quarter leave 1 - 3/4 = 0.25. A bar that merely took each hit off its own
    // value would show 0.5, so it must be worked out anew from the health.
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
}

TEST_F(EnemyTest, TheHealthBarFitsTheBattleScreenOrHides) {
    auto build = [](engine::ui::Canvas** out) -> BattleEnemyController& {
        auto& o = engine::Scenes::Active()->CreateObject("enemy");
        // Inactive until the canvas is assigned: the fit happens on activation, and the checks
        // read its result without running a frame.
        o.SetActive(false);
        o.AddComponent<engine::CircleCollider>();
        o.AddComponent<TargetableComponent>();
        auto& bar = o.CreateChild("Bar");
        bar.transform().SetLocalScale({0.01f, 0.02f, 1});
        *out = &bar.AddComponent<engine::ui::Canvas>();
        auto& e = o.AddComponent<BattleEnemyController>();
        e.canvas = *out;
        o.SetActive(true);
        return e;
    };
    engine::ui::Canvas* hidden = nullptr;
    build(&hidden);
    EXPECT_FALSE(hidden->object().activeSelf());  // no battle screen

    auto& screen = engine::Scenes::Active()->CreateObject("Screen");
    screen.transform().SetLocalScale({0.5f, 0.5f, 1});
    auto* base = &screen.AddComponent<engine::ui::Canvas>();
    auto& cameraObject = engine::Scenes::Active()->CreateObject("Camera");
    auto* camera = &cameraObject.AddComponent<engine::Camera>();
    *BattleEnemyController::ScreenCanvasBase = [base] { return base; };
    auto& cameras = cameraObject.AddComponent<CameraManager>();
    // Must be set before the second enemy is built, because that enemy takes its canvas's camera
    // while being activated.
    cameras.MainCamera = camera;
    engine::ui::Canvas* shown = nullptr;
    build(&shown);
    EXPECT_TRUE(shown->object().activeSelf());
    EXPECT_EQ(shown->worldCamera.get(), camera);
    // Per axis, the bar's own scale times the screen's times 100: 0.01 * 0.5 * 100 = 0.5 for x and
    // 0.02 * 0.5 * 100 = 1 for y.
    EXPECT_FLOAT_EQ(shown->transform().localScale().x, 0.01f * 0.5f * 100);
    EXPECT_FLOAT_EQ(shown->transform().localScale().y, 0.02f * 0.5f * 100);
}

TEST(LootCatalogueTest, TheFirstEntryOfTheRarity) {
    combat_v2::BattleLootTemplatesAsset c;
    // Rarity 1 is listed twice: the earlier entry wins and the later one is never returned.
    c.lootTemplates = {{0, "blue"}, {1, "gold"}, {1, "gold again"}, {2, ""}};
    EXPECT_EQ(c.Template(0), "blue");
    EXPECT_EQ(c.Template(1), "gold");
    EXPECT_EQ(c.Template(2), "");  // listed without a template
    EXPECT_THROW(c.Template(3), std::invalid_argument);
    combat_v2::BattleLootTemplatesAsset noBlue;
    noBlue.lootTemplates = {{0, ""}};
    // Rarity 0 is stricter than rarity 2 above: an entry without a template counts as missing and
    // throws.
    EXPECT_THROW(noBlue.Template(0), std::invalid_argument);
}

TEST(TypeLookupTest, StoredAsTwoListsAndReadBackPairwise) {
    MinionTypeLookup table;
    table[GeneratorType::Zombie] = "battle/minions/Zombie";
    table[GeneratorType::Ghoul] = "battle/minions/Ghoul";
    table.OnBeforeSerialize();
    EXPECT_EQ(table._keys, (std::vector{GeneratorType::Zombie, GeneratorType::Ghoul}));
    MinionTypeLookup read;
    // Only the two lists are carried over, as a stored asset would. The same index in both makes
    // one pair.
    read._keys = table._keys;
    read._values = table._values;
    read.OnAfterDeserialize();
    EXPECT_EQ(read, table);
    // A longer key list pairs up to the shorter one.
    EnemyTypeLookup shorter;
    shorter._keys = {EnemyType::Infantry, EnemyType::Archer};
    shorter._values = {"battle/enemies/Infantry"};
    // The archer at index 1 has no value to go with it, so it is left out without an error.
    shorter.OnAfterDeserialize();
    EXPECT_EQ(shorter.size(), 1u);
    EXPECT_EQ(shorter.at(EnemyType::Infantry), "battle/enemies/Infantry");
    EnemyTypeLookup twice;
    twice._keys = {EnemyType::Mage, EnemyType::Mage};
    twice._values = {"a", "b"};
    // A repeated key is refused, so that the second value cannot silently replace the first.
    EXPECT_THROW(twice.OnAfterDeserialize(), std::invalid_argument);
}

}  // namespace
}  // namespace dusk::test
