// The whole game, headless: the start-up chain with its fetch of the game's own remote
// environments brings a new player home; then a minion of every released kind is built, and a
// battle of one stage is entered through the battle manager and fought for a while. Nothing on
// the way logs an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/flow/Enemy.h"
#include "battle/flow/MinionConfigurationManager.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/EnemySpawner.h"
#include "battle/second_generation/EnemyTemplatesAsset.h"
#include "battle/second_generation/MinionSpawner.h"
#include "battle/second_generation/MinionTemplatesAsset.h"
#include "battle/second_generation/RespawnController.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/second_generation/WaveControllerV2.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/units/MinionSpawnController.h"
#include "campaign/CampaignManager.h"
#include "core/config/RemoteConfigurationManager.h"
#include "core/startup/SceneIndices.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/TargetLookup.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/fx/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionCardObject.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

using battle::BattleManager;
using engine::Resources;

// A battle scene of the game's battle parts: the context provider on the campaign context,
// the respawn controller, the necromancer, the second-generation waves with their spawner,
// and a minion spawner.
void BuildBattle(engine::Scene& scene) {
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>();
    engine::SceneObject& root = scene.CreateObject("Battle");
    root.SetActive(false);  // the provider publishes its context when it is created
    root.AddComponent<combat_v2::CombatContextProvider>().contextReferece =
        BattleManager::Context();
    root.AddComponent<combat_v2::RespawnController>();
    engine::SceneObject& area = root.CreateChild("EnemySpawnArea");
    area.transform().SetLocalPosition({0, 7, 0});
    auto& box = area.AddComponent<engine::BoxCollider>();
    box.size = {4, 1};
    box.isTrigger = true;
    auto& enemies = root.AddComponent<combat_v2::EnemySpawner>();
    enemies._templateProvider =
        &Resources::Load<combat_v2::EnemyTemplatesAsset>("battle/EnemyTemplates");
    enemies.spawnArea = &box;
    root.AddComponent<combat_v2::WaveControllerV2>().spawner = &enemies;
    root.AddComponent<battle::MinionSpawnController>()._templateProvider =
        &Resources::Load<combat_v2::MinionTemplatesAsset>("battle/MinionTemplates");
    root.SetActive(true);
    engine::Prefabs::Instantiate("battle/Necromancer", scene).transform().SetPosition({0, -3, 0});
}

class WholeGameBattleTest : public GameRunTest {
  protected:
    static std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const auto& l : engine::Log::Recent())
            if (l.level == engine::LogLevel::Error) out.push_back(l.text);
        return out;
    }
    // The model of every released minion kind but the necromancer, at rank 2 and level 12.
    static std::vector<Minion> ReleasedMinions() {
        std::vector<Minion> out;
        for (const MinionConfig& config : MinionConfigurationManager::Instance()->Configs()) {
            if (config.Type == GeneratorType::BattleNecromancer) continue;
            Minion m = BattleManager::MinionData(config.Type, 2, 12);
            EXPECT_EQ(m.Type(), config.Type);
            EXPECT_GT(m.Health(), 0);
            EXPECT_GT(m.Damage(), 0);
            if (m.Released()) out.push_back(m);
        }
        return out;
    }
    // A bag of the authored cards: one card of each kind, at rank 2 and level 12.
    static void PutCards(BagObject& bag, const std::vector<GeneratorType>& kinds) {
        bag.Database = InventoryManager::CardsDatabase();
        const auto& cards = bag.Database->Items;
        for (GeneratorType kind : kinds)
            for (size_t i = 0; i < cards.size(); ++i) {
                auto* card = dynamic_cast<const MinionCardObject*>(cards[i].get());
                if (!card || card->GeneratorType != kind) continue;
                auto item = std::make_shared<Item>();
                item->Index = static_cast<int>(i);
                item->Rank = 2;
                item->Level = 12;
                bag.Container.Items.push_back(std::make_shared<BagSlot>(
                    "slot" + std::to_string(bag.Container.Items.size()), item, 1));
                break;
            }
    }
};

TEST_F(WholeGameBattleTest, AfterTheStartUpFetchEveryReleasedMinionBuildsAndABattleRuns) {
    Start(true);
    ASSERT_TRUE(RemoteConfigurationManager::IsReady());
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << "while starting up";
    const std::vector<Minion> home = ReleasedMinions();
    ASSERT_FALSE(home.empty());

    // One stage of one wave of the game's enemies, and a team of every released kind.
    const auto& bases = Resources::Load<EnemyBaseValuesReference>("battle/EnemyBaseValues");
    Enemy infantry(bases.UnitBase(EnemyType::Infantry), nullptr);
    infantry.CombatStats(EnemyDefinition(EnemyType::Infantry, 1),
                         BattleManager::Context()->RankModifiers(), 1.01);
    Wave wave;
    wave.enemies.push_back({4, infantry});
    CampaignManager::Kingdom().stages = {Stage{0, "", {wave}, {}}};
    BagObject team;
    std::vector<GeneratorType> kinds;
    for (const Minion& m : home) kinds.push_back(m.Type());
    PutCards(team, kinds);

    // Entering runs the whole start-up chain again, its fetch reaching every loaded asset.
    engine::Scenes::Register(kCampaignBattleScene, "Battle", BuildBattle);
    BattleManager::EnterCampaign(0, &team, InventoryManager::CardsBag(),
                                 InventoryManager::NecromancerBag(), kCampaignBattleScene);
    ASSERT_TRUE(RunUntil([] {
        engine::Scene* active = engine::Scenes::Active();
        return active && active->buildIndex() == kCampaignBattleScene &&
               battle::BattleNecromancerController::Instance();
    })) << "the battle scene never came";
    const std::vector<Minion> battle = ReleasedMinions();
    ASSERT_EQ(battle.size(), home.size());
    for (size_t i = 0; i < home.size(); ++i) {
        EXPECT_EQ(battle[i].Type(), home[i].Type());
        EXPECT_DOUBLE_EQ(battle[i].Damage(), home[i].Damage()) << i;
        EXPECT_DOUBLE_EQ(battle[i].Health(), home[i].Health()) << i;
        EXPECT_EQ(battle[i].MaxRank(), home[i].MaxRank()) << i;
    }

    BattleManager::ReloadMinions(&team, InventoryManager::CardsBag(),
                                 InventoryManager::NecromancerBag());
    auto* context = BattleManager::Context();
    ASSERT_EQ(context->Minions().size(), home.size());
    // Card definitions carry no ID (each card is an item of its own): a minion's card is the
    // one of its type.
    const auto& cardDefinitions =
        engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards").Items;
    for (const Minion& m : context->Minions())
        EXPECT_TRUE(std::any_of(cardDefinitions.begin(), cardDefinitions.end(), [&](const auto& d) {
            const auto* card = dynamic_cast<const MinionCardObject*>(d.get());
            return card && card->GeneratorType == m.Type();
        })) << "no card";
    // The team takes the field beside the necromancer, where it has a template.
    auto* spawner = engine::Engine::FindObjectOfType<battle::MinionSpawnController>(false);
    ASSERT_NE(spawner, nullptr);
    int summoned = 0;
    for (const Minion& m : context->Minions())
        for (const auto& t : spawner->_templateProvider->minions)
            if (t.Type == m.Type()) {
                spawner->SpawnMinion(m, engine::Vec2{-1.0f + static_cast<float>(summoned++), -2});
                break;
            }
    EXPECT_GT(summoned, 0);
    RunFor(10);
    EXPECT_EQ(combat_v2::WaveControllerV2::Wave(), 1);
    EXPECT_GT(battle::misc::TargetLookup::Minions().size(), 1u) << "necromancer and team";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace dusk::test
