// The campaign battle scene's stand line, played through the whole game: an archer that has a
// zombie held under the minions' ceiling in its reach walks down into the necromancer's reach
// instead of standing out of every answer, so its stage is won.
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/flow/Enemy.h"
#include "battle/flow/VictoryView.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/units/EnemySpawnController.h"
#include "battle/units/EnemyStandLine.h"
#include "battle/units/MinionSpawnController.h"
#include "campaign/CampaignManager.h"
#include "core/startup/SceneIndices.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/TargetLookup.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

using battle::BattleManager;

class StandLineRunTest : public GameRunTest {};

TEST_F(StandLineRunTest, AnArcherOverAZombieHeldAtTheCeilingComesDownAndTheStageIsWon) {
    Start(true);
    // One stage of one wave of one archer.
    const auto& bases = engine::Resources::Load<EnemyBaseValuesReference>("battle/EnemyBaseValues");
    Enemy archer(bases.UnitBase(EnemyType::Archer), nullptr);
    archer.CombatStats(EnemyDefinition(EnemyType::Archer, 1),
                       BattleManager::Context()->RankModifiers(), 1.01);
    Wave wave;
    wave.enemies.push_back({1, archer});
    CampaignManager::Kingdom().stages = {Stage{0, "", {wave}, {}}};
    BattleManager::EnterCampaign(0);
    ASSERT_TRUE(RunUntil([] {
        engine::Scene* s = engine::Scenes::Active();
        return s && s->buildIndex() == kCampaignBattleScene &&
               battle::BattleNecromancerController::Instance();
    })) << "the battle never came";
    auto* line = engine::Engine::FindObjectOfType<battle::EnemyStandLine>(false);
    ASSERT_NE(line, nullptr) << "the scene places its stand line";

    // A zombie that outlives any archer walks up to the ceiling; a second archer starts about
    // two units above where it is held, the wave's own comes down from the spawn.
    auto* minions = engine::Engine::FindObjectOfType<battle::MinionSpawnController>(false);
    auto* enemies = engine::Engine::FindObjectOfType<battle::EnemySpawnController>(false);
    ASSERT_NE(minions, nullptr);
    ASSERT_NE(enemies, nullptr);
    Minion zombie = BattleManager::MinionData(GeneratorType::Zombie, 1, 1);
    zombie.health = 1e7;
    ASSERT_TRUE(minions->SpawnMinion(zombie, engine::Vec2{0, 1}));
    ASSERT_TRUE(enemies->SpawnEnemy(archer, engine::Vec2{0, 3.9f}));

    auto* victory = engine::Engine::FindObjectOfType<battle::VictoryView>(true);
    ASSERT_NE(victory, nullptr);
    std::string where;
    const bool won = RunUntil(
        [&] {
            where.clear();
            for (const auto& [id, e] : battle::misc::TargetLookup::Enemies())
                if (e.target && e.target->Health() > 0)
                    where += " " + std::to_string(e.target->Position().y);
            return victory->Granted();
        },
        60 * 90);
    EXPECT_TRUE(won) << "enemies still standing at y" << where;
    EXPECT_GT(line->height, 2.2f) << "above the ceiling";
}

}  // namespace
}  // namespace dusk::test
