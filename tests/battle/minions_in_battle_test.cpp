// The player's side in battle: summons (bats come several at a time), the Didozo horde, the
// live minion counts, and the necromancer's health sprite and death once the stage is won.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "battle/flow/BattleManager.h"
#include "battle/second_generation/MinionSpawner.h"
#include "battle/second_generation/RespawnController.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/second_generation/WaveControllerV2.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/units/MinionCount.h"
#include "battle/units/MinionSpawnController.h"
#include "core/events/EventManager.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/fx/SpriteRenderer.h"
#include "tests/battle/Arena.h"
#include "tests/battle/TestContext.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// Summons units through the arena's spawner and watches them from three sides: the live
// controllers in the scene, the spawn events collected in a list, and the static live counts.
// SetUp swaps in a small catalogue and subscribes to the spawn event before any test summons, so
// the list holds one entry for each event. The necromancer tests place that unit through the
// shared context, hurt or kill it through its health component, and let frames run before reading
// the outcome.
class MinionsInBattleTest : public ArenaFixture {
  public:
    MinionsInBattleTest() : ArenaFixture(5) {}
    void SetUp() override {
        ArenaFixture::SetUp();
        // The shipped catalogue has no bat yet: bats here wear the zombie's template.
        catalogue.Bind(R"({"minions": [{"Type": "Bat", "Template": "battle/minions/Zombie"},
                                      {"Type": "Skeleton", "Template": "battle/minions/Skeleton"},
                                      {"Type": "FlyingSkull",
                                       "Template": "battle/minions/Zombie"}]})");
        // The spawner points at the fixture's own catalogue, so the catalogue has to live as long
        // as anything is being summoned.
        arena->minionSpawner->_templateProvider = &catalogue;
        EventManager::MINION_SPAWNED.AddLambda(
            [this](const EventSender&, BattleMinion& m) { spawned.push_back(&m); });
    }
    // The necromancer's controller derives from the minion controller and is found by the same
    // search, so it is filtered out by its type.
    static std::vector<BattleMinionController*> Units() {
        std::vector<BattleMinionController*> out;
        for (auto* c : engine::Engine::FindObjectsOfType<BattleMinionController>(false))
            if (!dynamic_cast<BattleNecromancerController*>(c)) out.push_back(c);
        return out;
    }
    BattleNecromancerController& Necromancer() {
        // The record goes into the context before the prefab is made; no Setup call hands it to
        // the unit.
        context.necromancer = arena->MakeMinion(GeneratorType::BattleNecromancer, 1);
        engine::Prefabs::Instantiate("battle/Necromancer", {0, 0, 0}, 0);
        Frames(2);
        return *BattleNecromancerController::Instance();
    }

    combat_v2::MinionTemplatesAsset catalogue;
    // Addresses taken from the event's reference. They hold good only while something still owns
    // the records.
    std::vector<BattleMinion*> spawned;
};

TEST_F(MinionsInBattleTest, ABatSummonIsSeveralBatsOnOneRecordAndOneEvent) {
    ASSERT_TRUE(arena->minionSpawner->SpawnMinion(arena->MakeMinion(GeneratorType::Bat, 1),
                                                  engine::Vec2{1, 2}));
    const auto bats = Units();
    // Compared with the setting and then with a plain 3, so that a changed setting is noticed here
    // as well.
    ASSERT_EQ(bats.size(), static_cast<size_t>(BattleManager::Settings().BatSpawnCount));
    ASSERT_EQ(bats.size(), 3u);
    for (BattleMinionController* bat : bats) {
        // Compares the shared pointers themselves: the bats hold one record between them, not
        // equal copies.
        EXPECT_EQ(bat->InitialData(), bats.front()->InitialData());
        EXPECT_EQ(bat->transform().position(), (engine::Vec3{1, 2, 0}));
    }
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned.front(), bats.front()->InitialData().get());
}

// Both generations' spawners summon the context's Didozo once per member of the horde.
TEST_F(MinionsInBattleTest, TheDidozoHordeSummonsTheDidozoAmountTimes) {
    context.didozo = arena->MakeMinion(GeneratorType::FlyingSkull, 4);
    auto& v2 =
        engine::Scenes::Active()->CreateObject("Spawner").AddComponent<combat_v2::MinionSpawner>();
    v2._templateProvider = &catalogue;
    // Both spawners are used through their common base, so the same checks run on each in turn.
    for (combat_v2::MinionSpawnerBase* spawner :
         std::initializer_list<combat_v2::MinionSpawnerBase*>{arena->minionSpawner, &v2}) {
        spawned.clear();
        // An amount of zero counts as success and summons nothing.
        EXPECT_TRUE(spawner->DidozoHoarde(0));
        EXPECT_TRUE(spawned.empty());
        EXPECT_TRUE(spawner->DidozoHoarde(3));
        // A FlyingSkull summon is a single unit, unlike a bat summon, so three members give three
        // events.
        ASSERT_EQ(spawned.size(), 3u);
        for (BattleMinion* m : spawned) EXPECT_EQ(m->type, GeneratorType::FlyingSkull);
    }
    // Nothing is removed between the rounds, so the units of both add up: 3 + 3.
    EXPECT_EQ(Units().size(), 6u);
}

// A spawned unit is enabled before it gets its record: it counts under its record's type once
// it has one, and leaves that count when it dies.
TEST_F(MinionsInBattleTest, LiveCountsFollowTheSpawnedType) {
    arena->minionSpawner->SpawnMinion(arena->MakeMinion(GeneratorType::Skeleton, 1),
                                      engine::Vec2{0, 0});
    arena->minionSpawner->SpawnMinion(arena->MakeMinion(GeneratorType::Bat, 1), engine::Vec2{0, 0});
    Frames(1);
    EXPECT_EQ(MinionCount::Count(GeneratorType::Skeleton), 1);
    EXPECT_EQ(MinionCount::Count(GeneratorType::Bat), 3);
    // A unit counted before it had its record, and not moved over afterwards, would be left behind
    // under None.
    EXPECT_EQ(MinionCount::Count(GeneratorType::None), 0);
    for (BattleMinionController* c : Units())
        if (c->InitialData()->type == GeneratorType::Skeleton) c->Health()->ForceKill();
    // The kill is followed by enough frames for the death to run its course; the count is read
    // after that.
    Frames(120);
    EXPECT_EQ(MinionCount::Count(GeneratorType::Skeleton), 0);
    EXPECT_EQ(MinionCount::Count(GeneratorType::Bat), 3);
    EXPECT_EQ(MinionCount::Count(GeneratorType::None), 0);
}

TEST(MinionCountTest, RemovingGoesBelowZeroAndTheNotCountedShareDoesNot) {
    // The counts are static and shared by the whole run, so the engine is reset before and after,
    // which also keeps the handler below from reaching other tests.
    engine::Engine::Get().Reset();
    EXPECT_EQ(MinionCount::Count(GeneratorType::Ghoul), 0);  // never counted
    MinionCount::Remove(GeneratorType::Ghoul);
    EXPECT_EQ(MinionCount::Count(GeneratorType::Ghoul), 0);  // absent: set to 0
    MinionCount::Remove(GeneratorType::Ghoul);
    EXPECT_EQ(MinionCount::Count(GeneratorType::Ghoul), -1);
    for (int i = 0; i < 6; ++i) MinionCount::Add(GeneratorType::Zombie);
    // Six are live now. Each Subtract marks one as not counted, so Count is 6 - 2 = 4. The Remove
    // that follows lowers both the live number and the marked share, to 5 and 1, and Count stays
    // at 4.
    MinionCount::Subtract(GeneratorType::Zombie);
    MinionCount::Subtract(GeneratorType::Zombie);
    MinionCount::Remove(GeneratorType::Zombie);
    EXPECT_EQ(MinionCount::Count(GeneratorType::Zombie), 5 - 1);  // 5 live, 1 not counted
    for (int i = 0; i < 3; ++i) MinionCount::Remove(GeneratorType::Zombie);
    EXPECT_EQ(MinionCount::Count(GeneratorType::Zombie), 2);  // 2 live, none left to skip
    int changes = 0;
    // Subscribed only here, so the changes made above are not in the tally and any call would come
    // from Clear.
    MinionCount::OnCountChanged.AddLambda([&](GeneratorType) { ++changes; });
    MinionCount::Clear();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(MinionCount::Count(GeneratorType::Zombie), 0);
    engine::Engine::Get().Reset();
}

TEST_F(MinionsInBattleTest, TheHealthSpriteShowsTheRootOfTheStartingHealthLeft) {
    BattleNecromancerController& necro = Necromancer();
    auto& sprite = necro.object().CreateChild("Health").AddComponent<engine::SpriteRenderer>();
    necro.healthSprite = &sprite;
    TargetableComponent& health = *necro.Health();
    ASSERT_GT(necro.maxHealth, 0);
    // The fallback of -1 lies outside the expected range, so a value that was never written fails
    // the checks.
    auto hp = [&] { return sprite.ResolveFloat("_HP", -1); };
    // Takes three quarters, which leaves 0.25 of the starting health, and the root of 0.25 is 0.5.
    TakeDamageInfo blow(nullptr, necro.maxHealth * 0.75, 0, false, false);
    health.TakeDamage(blow);
    EXPECT_NEAR(hp(), 0.5f, 1e-5f) << "a quarter of the starting health";
    health.health = necro.maxHealth * 1.5;  // healed beyond the start
    TakeDamageInfo graze(nullptr, 1e-3, 0, false, false);
    // The health above was written directly; this tiny hit takes the same path as the first blow
    // and brings the sprite up to date. The root of about 1.5 would be 1.22, so reading 1 shows
    // the cap.
    health.TakeDamage(graze);
    EXPECT_FLOAT_EQ(hp(), 1.0f);
}

// Until a respawn can be offered, the necromancer's death is declined at once and loses the
// battle.
TEST_F(MinionsInBattleTest, TheNecromancersDeathLosesTheBattle) {
    engine::Scenes::Active()->CreateObject("Respawn").AddComponent<combat_v2::RespawnController>();
    BattleNecromancerController& necro = Necromancer();
    int lost = 0;
    context.lost.AddLambda([&](battle::IBattleContext*) { ++lost; });
    necro.Health()->ForceKill();
    Frames(60);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(BattleNecromancerController::Instance(), nullptr);  // it died and was removed
}

TEST_F(MinionsInBattleTest, AfterVictoryTheNecromancersDeathDoesNothing) {
    auto& respawn = engine::Scenes::Active()
                        ->CreateObject("Respawn")
                        .AddComponent<combat_v2::RespawnController>();
    BattleNecromancerController& necro = Necromancer();
    // Set after the necromancer is in place and before the kill. With this flag the same ForceKill
    // that loses the battle in the test above raises no death event.
    respawn.currentStageComplete = true;
    int offers = 0;
    BattleNecromancerController::NecromancerDied.AddLambda([&](auto*) { ++offers; });
    int killed = 0;
    EventManager::MINION_KILLED.AddLambda([&](const EventSender&, BattleMinion&) { ++killed; });
    necro.Health()->ForceKill();
    Frames(60);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(killed, 0);
    // The animator flag shows that the death was not even begun, rather than begun and still
    // unfinished after 60 frames.
    EXPECT_FALSE(necro.animator->GetBool("isDead"));
    EXPECT_EQ(BattleNecromancerController::Instance(), &necro);  // still in the scene
}

}  // namespace
}  // namespace dusk::test
