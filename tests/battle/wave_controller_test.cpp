// The campaign's wave controller: which waves carry loot, the reinforcement clock, the wave,
// boss and reinforcement bars, and how waves end when enemies of several waves are alive.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/components/LootableEnemiesManager.h"
#include "battle/components/TargetableComponent.h"
#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/flow/VictoryView.h"
#include "battle/flow/WaveController.h"
#include "battle/flow/WaveProgressView.h"
#include "core/config/CampaignReinforcements.h"
#include "core/config/LootableEnemiesConfiguration.h"
#include "core/config/LootableEnemiesReference.h"
#include "core/config/ReinforcementsConfiguration.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/battle/Arena.h"

namespace dusk::test {
namespace {

using battle::WaveController;

// Runs a WaveController through simulated battles, after first checking its static loot arithmetic
// and the shipped timer and loot values on their own. The fixture builds an arena, loads a wave
// list into the battle context, and wires the spawner, progress bars and victory panel to a new
// controller in the active scene. Time moves only through fixed-length frames, so a test lists its
// waves, steps frames, hurts or kills enemies, and then reads the static wave state and the
// widgets. Reinforcement settings and the spawn cap are set before the controller is made.
struct LootableCase {
    int waves;
    int lootable;
};
// GoogleTest finds this overload by argument-dependent lookup and prints it as the parameter of a
// failing case.
void PrintTo(const LootableCase& c, std::ostream* os) { *os << c.waves << " waves"; }

class LootableWavesTest : public ::testing::TestWithParam<LootableCase> {};

// The cases fit waves / 3 rounded up, held between 1 and 6: 0 waves give 1, 7 give 3, 16 give 6,
// and 40 would give 14 but stop at 6.
TEST_P(LootableWavesTest, OneLootableWavePerThreeWavesUpToSix) {
    EXPECT_EQ(WaveController::lootableEnemiesCount(GetParam().waves), GetParam().lootable);
}

// The generated test name holds the wave count alone, and GoogleTest needs distinct names, so no
// two cases may share a count.
INSTANTIATE_TEST_SUITE_P(WaveCounts, LootableWavesTest,
                         ::testing::Values(LootableCase{0, 1}, LootableCase{1, 1},
                                           LootableCase{3, 1}, LootableCase{4, 2},
                                           LootableCase{6, 2}, LootableCase{7, 3},
                                           LootableCase{16, 6}, LootableCase{40, 6}),
                         [](const auto& p) { return "Waves" + std::to_string(p.param.waves); });

TEST(LootableRarityTest, GoldChanceTenGivesGoldElevenTimesInAHundred) {
    int gold = 0;
    // Draws 0 to 10 win and add 1 apiece, the chance itself included, which makes eleven winners
    // for a chance of 10.
    for (int draw = 0; draw < 100; ++draw) gold += WaveController::RarityOfDraw(draw, 10);
    EXPECT_EQ(gold, 11);
    EXPECT_EQ(WaveController::RarityOfDraw(0, 0), 1);  // 0 still wins the lowest draw
    EXPECT_EQ(WaveController::RarityOfDraw(11, 10), 0);
}

// The shipped reinforcement timers and lootable-enemy record, local and remote alike.
TEST(WaveAssetsTest, TheShippedValuesAreTheSameLocallyAndRemotely) {
    // This test has no fixture, so it resets the engine itself on both sides of the loads.
    engine::Engine::Get().Reset();
    const auto& reinforcements =
        engine::Resources::Load<ReinforcementsConfiguration>("battle/Reinforcements");
    // The braced list holds copies of the two records; a change made to r would not reach the
    // asset.
    for (const CampaignReinforcements& r : {reinforcements.data, reinforcements.remoteData}) {
        EXPECT_FLOAT_EQ(r.ReinforcementTimer, 30);
        EXPECT_FLOAT_EQ(r.ReinforcementTimerDecrease, 5);
        EXPECT_FLOAT_EQ(r.ReinforcementTimerMin, 10);
    }
    const auto& loot =
        engine::Resources::Load<LootableEnemiesConfiguration>("battle/LootableEnemies");
    for (const LootableEnemiesReference& l : {loot.data, loot.remoteData}) {
        // Both members are dereferenced below, so a null one has to stop the test here.
        ASSERT_TRUE(l.Rewards && l.Rarity_Chance_Percentage);
        EXPECT_FALSE(l.Rewards->Blue.empty());
        EXPECT_FALSE(l.Rewards->Gold.empty());
        EXPECT_EQ(l.Rarity_Chance_Percentage->gold, 10);
    }
    engine::Engine::Get().Reset();
}

class WaveControllerTest : public ::testing::Test {
  public:
    // Twenty frames make one simulated second; the durations below are divided by this to get
    // frame counts.
    static constexpr double kDt = 0.05;

    void SetUp() override {
        engine::Log::SetEcho(false);
        arena = std::make_unique<Arena>(5);
        context = battle::BattleManager::Context();
        // Tests fill the local data, so the remote copy must not be the one read.
        reinforcements.useRemote = false;
    }
    void TearDown() override {
        // The arena is destroyed while the engine it was built on still stands; the reset comes
        // after.
        arena.reset();
        engine::Engine::Get().Reset();
    }

    // Builds the scene around a new controller and returns it before a frame has run, so the
    // caller's first Frames call starts the battle. It needs the arena from SetUp for the spawner.
    WaveController& Controller(std::vector<Wave> waves) {
        context->ReloadWaves(std::move(waves));
        engine::Scene& scene = *engine::Scenes::Active();
        auto& panel = scene.CreateObject("Victory");
        victoryPanel = &panel.CreateChild("Panel");
        // The panel is off while the view's fields are filled, so that activation finds them set.
        // Tests watch the child panel, since this parent stays active.
        panel.SetActive(false);
        auto& victory = panel.AddComponent<battle::VictoryView>();
        victory.view = victoryPanel;
        victory.tutorial = true;  // shown as soon as it is asked for
        panel.SetActive(true);
        auto& bar = scene.CreateObject("Progress");
        progress = &bar.AddComponent<battle::WaveProgressView>();
        progress->campaign = true;
        progress->tmp = &bar.CreateChild("Title").AddComponent<engine::ui::Label>();
        progress->slider = &bar.CreateChild("Bar").AddComponent<engine::ui::Slider>();
        progress->boss = &bar.CreateChild("Boss").AddComponent<engine::ui::Slider>();
        progress->reinforcements = &bar.CreateChild("Timer").AddComponent<engine::ui::Slider>();
        auto& c = scene.CreateObject("Waves").AddComponent<WaveController>();
        c.spawner = arena->enemySpawner;
        c.progressView = progress;
        c.victoryView = &victory;
        c.reinforcementsConfig = &reinforcements;
        return c;
    }
    EnemySpawnDetail Detail(EnemyType type, int amount) {
        return {amount, arena->MakeEnemy(type, 1)};
    }
    Wave Of(std::vector<EnemySpawnDetail> details) { return Wave{std::move(details)}; }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Frame(kDt);
    }
    // The live enemies of a type, in spawn order.
    static std::vector<battle::TargetableComponent*> Alive(EnemyType type) {
        // The null checks come before the reads, and enemies at zero health are left out because a
        // dead one may still be in the scene. The pointers are borrowed: fetch them again after
        // frames that could destroy their objects.
        std::vector<battle::TargetableComponent*> out;
        for (auto* c : engine::Engine::FindObjectsOfType<battle::BattleEnemyController>(false))
            if (c->InitialData() && c->InitialData()->type == type)
                if (auto* t = c->object().GetComponent<battle::TargetableComponent>();
                    t && t->Health() > 0)
                    out.push_back(t);
        return out;
    }
    // Goes through ordinary damage, unlike KillAll, so a small amount can leave the target alive.
    static void Hit(battle::TargetableComponent* t, double damage) {
        battle::TakeDamageInfo hit(nullptr, damage, 0, false, false);
        t->TakeDamage(hit);
    }
    static void KillAll(EnemyType type) {
        // Alive returns its own vector, so killing does not disturb the walk; the frames after it
        // let the deaths be processed.
        for (auto* t : Alive(type)) t->ForceKill();
        Frames(3);
    }

    std::unique_ptr<Arena> arena;
    // Raw pointers here are not owned. The view pointers stay null until Controller() runs.
    battle::CampaignBattleContextAsset* context = nullptr;
    ReinforcementsConfiguration reinforcements;
    engine::SceneObject* victoryPanel = nullptr;
    battle::WaveProgressView* progress = nullptr;
};

TEST_F(WaveControllerTest, ReinforcementsComeSoonerDownToTheMinimum) {
    // Timer, decrease and minimum, in that order: the gap before reinforcement n, counted from 0,
    // is max(30 - 5n, 10).
    reinforcements.data = {30, 5, 10};
    auto& c =
        Controller({Of({Detail(EnemyType::HammerGuyBoss, 1), Detail(EnemyType::Infantry, 1)})});
    std::vector<double> sent;
    int seen = 0;
    // The gaps add up to 30, 55, 75, 90, 100 and 110 seconds, so 115 seconds hold six
    // reinforcements and stop short of a seventh at 120.
    for (int i = 0; i < static_cast<int>(115 / kDt); ++i) {
        Frames(1);
        if (c.reinforcementCount != seen) {
            seen = c.reinforcementCount;
            sent.push_back(engine::Time::time());
        }
    }
    const std::vector<double> gaps{30, 25, 20, 15, 10, 10};
    // Guards the indexing below.
    ASSERT_GE(sent.size(), gaps.size());
    double previous = 0;
    for (size_t i = 0; i < gaps.size(); ++i) {
        // Both ends of a gap are seen only at frame boundaries, hence the two-frame tolerance.
        // Measuring from the previous observed time keeps those errors from adding up.
        EXPECT_NEAR(sent[i] - previous, gaps[i], 2 * kDt) << "reinforcement " << i + 1;
        previous = sent[i];
    }
    // Every reinforcement is counted in the boss wave: one infantry each, plus the first two.
    EXPECT_EQ(c.enemyCount, 2 + static_cast<int>(sent.size()));
    // Wave numbers start at 1, and with the boss alive the wave has not ended.
    EXPECT_EQ(WaveController::Wave(), 1);
}

TEST_F(WaveControllerTest, AZeroIntervalSendsNoReinforcements) {
    reinforcements.data = {0, 0, 0};  // a missing key's defaults
    auto& c = Controller({Of({Detail(EnemyType::HammerGuyBoss, 1)})});
    // Five simulated seconds: an interval of 0 taken as already due would send reinforcements
    // during them.
    Frames(100);
    EXPECT_EQ(c.reinforcementCount, 0);
    // Dividing by the zero interval would give NaN here, which fails the comparison.
    EXPECT_FLOAT_EQ(WaveController::ReinforcementProgress(), 0.0f);
    // A negative timer never arrives.
    EXPECT_FALSE(reinforcements.ApplyRemote(
        R"({"ReinforcementTimer": -1, "ReinforcementTimerDecrease": 0, "ReinforcementTimerMin": 0})"));
}

TEST_F(WaveControllerTest, TheBarsFollowTheBossesAheadAndTheReinforcementClock) {
    reinforcements.data = {30, 5, 10};
    Controller({Of({Detail(EnemyType::Infantry, 2)}),
                Of({Detail(EnemyType::HammerGuyBoss, 1), Detail(EnemyType::Infantry, 1)})});
    Frames(3);
    // Outside the boss wave: the wave bar and the boss health still ahead, full.
    EXPECT_TRUE(progress->slider->object().activeSelf());
    EXPECT_TRUE(progress->boss->object().activeSelf());
    EXPECT_FLOAT_EQ(progress->boss->value(), 1.0f);
    EXPECT_FALSE(progress->reinforcements->object().activeSelf());
    KillAll(EnemyType::Infantry);
    Frames(3);
    ASSERT_EQ(WaveController::Wave(), 2);
    ASSERT_TRUE(WaveController::BossWave());
    // In the boss wave only the reinforcement clock shows, running down.
    Frames(static_cast<int>(15 / kDt));
    EXPECT_FALSE(progress->slider->object().activeSelf());
    EXPECT_FALSE(progress->boss->object().activeSelf());
    EXPECT_TRUE(progress->reinforcements->object().activeSelf());
    // After 15 of 30 seconds half the clock is left. The tolerance of 0.01 is 0.3 seconds, or six
    // frames, enough for the frames stepped since the infantry were killed.
    EXPECT_NEAR(progress->reinforcements->value(), 0.5, 0.01);
    // A hit on the boss lowers the wave bar too.
    auto bosses = Alive(EnemyType::HammerGuyBoss);
    ASSERT_EQ(bosses.size(), 1u);
    // The damage is half of one infantry's health and the bar moves by half, so the boss's own
    // health is not part of the total although damage to it counts.
    const double infantry = arena->MakeEnemy(EnemyType::Infantry, 1).Health();
    Hit(bosses[0], infantry / 2);
    EXPECT_NEAR(progress->ProgressInWave(), 0.5, 1e-4);
}

TEST_F(WaveControllerTest, ABossFinishEndsTheWaveOnceAndLeftoversStayInTheirWave) {
    reinforcements.data = {30, 5, 10};
    Controller({Of({Detail(EnemyType::HammerGuyBoss, 1), Detail(EnemyType::Infantry, 1)}),
                Of({Detail(EnemyType::Archer, 2)}), Of({Detail(EnemyType::Mage, 1)})});
    Frames(5);
    auto bosses = Alive(EnemyType::HammerGuyBoss);
    ASSERT_EQ(bosses.size(), 1u);
    // Far more than the boss's health, so one ordinary hit kills it and leaves the infantry beside
    // it alive.
    Hit(bosses[0], 1e9);
    Frames(5);
    ASSERT_EQ(WaveController::Wave(), 2);
    EXPECT_FALSE(WaveController::BossWave());
    EXPECT_EQ(Alive(EnemyType::Infantry).size(), 1u);  // the boss wave's leftover
    // The two archers; the infantry left from wave 1 is not counted.
    EXPECT_EQ(WaveController::EnemiesLeftInWave(), 2);
    // Hits after the bosses died do not skip waves.
    auto archers = Alive(EnemyType::Archer);
    ASSERT_EQ(archers.size(), 2u);
    // One point leaves both archers alive, so a change of wave could come only from the hit
    // itself.
    Hit(archers[0], 1);
    Hit(archers[1], 1);
    EXPECT_EQ(WaveController::Wave(), 2);
    // The leftover's death leaves this wave's count alone.
    KillAll(EnemyType::Infantry);
    EXPECT_EQ(WaveController::Wave(), 2);
    EXPECT_EQ(WaveController::EnemiesLeftInWave(), 2);
    KillAll(EnemyType::Archer);
    EXPECT_EQ(WaveController::Wave(), 3);
}

TEST_F(WaveControllerTest, VictoryIsAskedForOnce) {
    Controller({Of({Detail(EnemyType::HammerGuyBoss, 1), Detail(EnemyType::Infantry, 2)})});
    Frames(5);
    // No frame runs between this hit and the check below: victory is asked for within the hit. The
    // at(0) call throws if no boss was spawned.
    Hit(Alive(EnemyType::HammerGuyBoss).at(0), 1e9);
    ASSERT_TRUE(victoryPanel->activeSelf());
    // The player closes it; the wave's last deaths must not ask again.
    victoryPanel->SetActive(false);
    // Victory pauses the battle; without lifting that, the frames below would not test the
    // remaining deaths in a running battle.
    context->SetPausedWithAnimations(false);
    KillAll(EnemyType::Infantry);
    Frames(5);
    EXPECT_FALSE(victoryPanel->activeSelf());
}

TEST_F(WaveControllerTest, WavesThatPlaceNoEnemyEndWhenTheirSpawningIsDone) {
    // The enemy in the wave list keeps a pointer to this local, so it has to live as long as the
    // battle.
    EnemyBase untemplated(static_cast<EnemyType>(99));  // a kind the catalogue lacks
    Controller({Of({}), Of({Detail(EnemyType::Infantry, 0)}),
                Of({{2, Enemy(&untemplated, nullptr)}}), Of({Detail(EnemyType::Archer, 1)})});
    Frames(10);
    // An empty list, an amount of 0 and two enemies that cannot be placed are passed over within
    // ten frames, up to the archer's wave.
    EXPECT_EQ(WaveController::Wave(), 4);
    EXPECT_EQ(WaveController::EnemiesLeftInWave(), 1);
    // Ending a wave without enemies is no victory while another wave remains.
    EXPECT_FALSE(victoryPanel->activeSelf());
    KillAll(EnemyType::Archer);
    EXPECT_TRUE(victoryPanel->activeSelf());
}

// The lootable mark of a spawn the cap refused is kept for the retry, not lost.
TEST_F(WaveControllerTest, ALootableMarkWaitsForTheSpawnTheCapRefused) {
    engine::Scenes::Active()->CreateObject("Loot").AddComponent<battle::LootableEnemiesManager>();
    // A cap of 0 refuses the spawns, so the mark is handed out with no enemy to carry it.
    arena->enemySpawner->enemyCap = 0;
    auto& c = Controller({Of({Detail(EnemyType::Infantry, 2)})});
    Frames(5);
    // These indexes count from 0, unlike Wave(). One wave gives one lootable wave, which can only
    // be index 0.
    ASSERT_EQ(c.lootableEnemyWaveIndexes, std::vector<int32_t>{0});
    EXPECT_TRUE(Alive(EnemyType::Infantry).empty());
    EXPECT_TRUE(c.lootableEnemySpawnedThisWave);
    arena->enemySpawner->enemyCap = 10;
    // Thirty frames leave time for the refused spawns to be tried again under the new cap.
    Frames(static_cast<int>(1.5 / kDt));
    int lootable = 0;
    for (auto* e : engine::Engine::FindObjectsOfType<battle::BattleEnemyController>(false))
        lootable += e->isLootableEnemy;
    EXPECT_EQ(Alive(EnemyType::Infantry).size(), 2u);
    // A lost mark would give 0 here, and a mark put on both infantry would give 2.
    EXPECT_EQ(lootable, 1);
}

TEST_F(WaveControllerTest, NoWavesAskForVictoryAtOnce) {
    Controller({});
    // With no enemy whose death could end a wave, the first frame itself has to ask for victory.
    Frames(1);
    EXPECT_TRUE(victoryPanel->activeSelf());
    EXPECT_TRUE(context->Paused());
}

}  // namespace
}  // namespace dusk::test
