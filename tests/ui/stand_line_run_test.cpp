// The campaign battle scene's stand line, played through the whole game: an archer that has a
// zombie held under the minions' ceiling in its reach walks down into the necromancer's reach
// instead of standing out of every answer, so its stage is won.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/flow/AutoBattleControllerBase.h"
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
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/MinionCardObject.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

using battle::BattleManager;

class StandLineRunTest : public GameRunTest {
  protected:
    // A team bag of one zombie card: the side has no reach but its melee and the
    // necromancer's.
    static void ZombieTeam(BagObject& bag) {
        bag.Database = InventoryManager::CardsDatabase();
        const auto& cards = bag.Database->Items;
        for (size_t i = 0; i < cards.size(); ++i) {
            auto* card = dynamic_cast<const MinionCardObject*>(cards[i].get());
            if (!card || card->GeneratorType != GeneratorType::Zombie) continue;
            auto item = std::make_shared<Item>();
            item->Index = static_cast<int>(i);
            item->Rank = 1;
            item->Level = 1;
            bag.Container.Items.push_back(std::make_shared<BagSlot>("slot0", item, 1));
            return;
        }
        FAIL() << "no zombie card";
    }
};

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
    BagObject team;
    ZombieTeam(team);
    BattleManager::EnterCampaign(0, &team, InventoryManager::CardsBag(),
                                 InventoryManager::NecromancerBag(), kCampaignBattleScene);
    ASSERT_TRUE(RunUntil([] {
        engine::Scene* s = engine::Scenes::Active();
        return s && s->buildIndex() == kCampaignBattleScene &&
               battle::BattleNecromancerController::Instance();
    })) << "the battle never came";
    auto* line = engine::Engine::FindObjectOfType<battle::EnemyStandLine>(false);
    ASSERT_NE(line, nullptr) << "the scene places its stand line";

    // No summons: the side is the necromancer and a zombie that outlives any archer, which
    // walks up to the ceiling; a second archer starts about
    // two units above where it is held, the wave's own comes down from the spawn.
    auto* minions = engine::Engine::FindObjectOfType<battle::MinionSpawnController>(false);
    auto* enemies = engine::Engine::FindObjectOfType<battle::EnemySpawnController>(false);
    ASSERT_NE(minions, nullptr);
    ASSERT_NE(enemies, nullptr);
    auto* autoBattle = engine::Engine::FindObjectOfType<battle::AutoBattleControllerBase>(false);
    ASSERT_NE(autoBattle, nullptr);
    autoBattle->SetActive(false);
    Minion zombie = BattleManager::MinionData(GeneratorType::Zombie, 1, 1);
    zombie.health = 1e7;
    ASSERT_TRUE(minions->SpawnMinion(zombie, engine::Vec2{0, 1}));
    ASSERT_TRUE(enemies->SpawnEnemy(archer, engine::Vec2{0, 3.9f}));

    auto* victory = engine::Engine::FindObjectOfType<battle::VictoryView>(true);
    ASSERT_NE(victory, nullptr);
    // The stage is won and no enemy unit is left standing (the map's building stays).
    std::string where;
    const bool ended = RunUntil(
        [&] {
            where.clear();
            for (auto* e : engine::Engine::FindObjectsOfType<battle::BattleEnemyController>(false))
                if (e->Health()->Health() > 0)
                    where += " " + std::to_string(e->Health()->Position().y);
            return victory->Granted() && where.empty();
        },
        60 * 90);
    EXPECT_TRUE(ended) << "enemies still standing at y" << where;
    EXPECT_GT(line->height, 2.2f) << "above the ceiling";
}

}  // namespace
}  // namespace dusk::test
