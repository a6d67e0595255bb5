// Entering and running a battle: the context's team, necromancer and Didozo, the pause flags,
// the manager's entry points, the context provider and the second-generation waves.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "abilities/components/AutoAttackComponent.h"
#include "abilities/components/ExecuteComponent.h"
#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleStage.h"
#include "battle/flow/BehaviourWithBattleContext.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/flow/ICampaignBattleContext.h"
#include "battle/flow/WaveProgressView.h"
#include "battle/flow/WavePupupTextView.h"
#include "battle/second_generation/EnemySpawner.h"
#include "battle/second_generation/WaveControllerV2.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/units/EnemyCount.h"
#include "battle/units/MinionCount.h"
#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "core/events/EventManager.h"
#include "core/startup/SceneTransitioner.h"
#include "engine/Prefabs.h"
#include "engine/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionCardObject.h"
#include "inventory/NecromancerObject.h"
#include "online/AnalyticsManager.h"
#include "tests/battle/Arena.h"
#include "tests/battle/SpeedBoost.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingAnalytics.h"

namespace dusk::test {
namespace {

using namespace dusk::battle;

// Fixture for the campaign context on its own: the team, the owned minions and the necromancer
// come from three bags held here, so a test fills a bag, calls ReloadMinions and reads what was
// built.
class BattleFlowTest : public EngineTest {
  public:
    void SetUp() override {
        EngineTest::SetUp();
        // A kingdom read here populates; held, its stage tasks never run on workers that would
        // outlive the test.
        StageTaskPool::Set(&pool);
        // The order matters: an item's Index is a position in this list, so 0 is Zombie, 1 is
        // Skeleton and 2 is FlyingSkull in the calls to Put below.
        for (GeneratorType t :
             {GeneratorType::Zombie, GeneratorType::Skeleton, GeneratorType::FlyingSkull}) {
            auto card = std::make_shared<MinionCardObject>();
            card->GeneratorType = t;
            card->ID = "card";
            database.Items.push_back(card);
        }
        // The bags share one database, so the same index names the same card in each of them until
        // a test swaps a database.
        team.Database = owned.Database = necro.Database = &database;
        context = BattleManager::Context();
        ASSERT_NE(context, nullptr);
        // The context keeps plain pointers to these bags, which are members of the fixture and
        // live no longer than the test.
        context->fallbackTeam = &team;
        context->fallbackOwnedMinions = &owned;
        context->fallbackNecromancer = &necro;
    }
    // Adds one card to a bag without raising its change event, so the context sees it at the next
    // reload and not before. The slot ID is made from the current size, which keeps it unique
    // within the bag.
    static void Put(BagObject& bag, int index, int rank, int level) {
        auto item = std::make_shared<Item>();
        item->Index = index;
        item->Rank = rank;
        item->Level = level;
        bag.Container.Items.push_back(std::make_shared<BagSlot>(
            "slot" + std::to_string(bag.Container.Items.size()), item, 1));
    }
    void TearDown() override {
        // The held pool is a member, so the global pointer to it is cleared before the fixture is
        // destroyed.
        StageTaskPool::Set(nullptr);
        EngineTest::TearDown();
    }
    HeldStagePool pool;
    ItemDatabaseObject database;
    BagObject team, owned, necro;
    CampaignBattleContextAsset* context = nullptr;
};

TEST_F(BattleFlowTest, EachStageHasItsEnvironment) {
    const auto& environments = context->Environments();
    ASSERT_FALSE(environments.empty());
    // The kingdom needs as many stages as the loop selects, whatever the authored data holds.
    CampaignManager::Kingdom().stages.resize(4);
    const int stages = 4;
    // The second bound stops at the last authored environment if there are fewer than four.
    for (int i = 0; i < stages && i < static_cast<int>(environments.size()); ++i) {
        context->SelectStage(i);
        EXPECT_EQ(context->BattleEnvironment(), environments[static_cast<size_t>(i)]) << i;
    }
}

TEST_F(BattleFlowTest, TheContextBaseReadsTheCampaignContext) {
    auto& scene = LoadEmptyScene();
    auto& view = scene.CreateObject("View").AddComponent<BehaviourWithBattleContext>();
    // The cast brings the context to the interface type the view returns, so that two pointers of
    // the same type are compared.
    EXPECT_EQ(view.Context(), static_cast<ICampaignBattleContext*>(context));
    const BattleStage stage(context->KingdomIndex(), context->StageIndex(), context->Difficulty(),
                            context->LastStage());
    EXPECT_EQ(stage.KingdomIndex(), context->KingdomIndex());
    EXPECT_EQ(stage.StageIndex(), context->StageIndex());
    EXPECT_EQ(stage.LastStage(), context->LastStage());
    // A snapshot: selecting another stage later leaves it as it was.
    CampaignManager::Kingdom().stages.resize(2);
    const int before = stage.StageIndex();
    // Picks whichever of the two stages is not selected now, so the selection changes whatever it
    // was at the start.
    context->SelectStage(before == 0 ? 1 : 0);
    EXPECT_NE(context->StageIndex(), before);
    EXPECT_EQ(stage.StageIndex(), before);
}

// A view on the context base reaches the whole battle context through it, and the stage.
TEST_F(BattleFlowTest, TheContextBaseReachesTheBattleAndItsStage) {
    auto& scene = LoadEmptyScene();
    auto& view = scene.CreateObject("View").AddComponent<BehaviourWithBattleContext>();
    ICampaignBattleContext* c = view.Context();
    ASSERT_NE(c, nullptr);
    c->SetPaused(true);
    EXPECT_TRUE(context->Paused());
    c->SetPaused(false);
    CampaignManager::Kingdom().stages.resize(3);
    CampaignManager::Kingdom().stages[2].waves.resize(4);
    context->SelectStage(2);
    // Addresses are compared here, not contents: the view must reach the very same wave list as
    // the context and not a copy that could go stale.
    EXPECT_EQ(&c->Waves(), &context->Waves());
    EXPECT_EQ(c->Waves().size(), 4u);
    EXPECT_EQ(&c->Stage(), &CampaignManager::Kingdom().stages[2]);
    EXPECT_EQ(&c->MinionFactory(), &context->MinionFactory());
    int lost = 0;
    // The sender arrives as the base interface, so the context is cast to that type before the
    // comparison.
    c->OnCombatLost().AddLambda([&](IBattleContext* sender) {
        EXPECT_EQ(sender, static_cast<IBattleContext*>(context));
        ++lost;
    });
    context->CombatLost();
    EXPECT_EQ(lost, 1);
    // Stage 2 is still selected while the kingdom shrinks to one stage, so looking it up must
    // throw instead of reading past the end.
    CampaignManager::Kingdom().stages.resize(1);
    EXPECT_THROW(c->Stage(), std::out_of_range);
}

TEST_F(BattleFlowTest, ReloadBuildsTeamNecromancerAndDidozo) {
    Put(team, 0, 2, 7);
    Put(team, 1, 1, 3);
    Put(team, -1, 1, 1);  // a placeholder slot
    context->ReloadMinions();
    // Three slots went in and two minions come out: the slot with index -1 has no card and is
    // skipped, and the others keep their order.
    ASSERT_EQ(context->Minions().size(), 2u);
    EXPECT_EQ(context->Minions()[0].Type(), GeneratorType::Zombie);
    EXPECT_EQ(context->Minions()[0].Rank(), 2);
    EXPECT_EQ(context->Minions()[0].Level(), 7);
    EXPECT_EQ(context->Necromancer()->Rank(), 1);  // empty bag
    EXPECT_EQ(context->Necromancer()->Level(), 1);
    EXPECT_EQ(context->Didozo()->Type(), GeneratorType::FlyingSkull);
    EXPECT_EQ(context->Didozo()->Level(), 1);
    // A kind that is not in the team gives a null pointer, so callers have to check before using
    // the result.
    EXPECT_EQ(context->Minion(GeneratorType::Ghoul), nullptr);
    EXPECT_NE(context->Minion(GeneratorType::Skeleton), nullptr);

    struct Case {
        std::vector<std::array<int, 2>> skulls;
        int rank, level;
    };
    // The best owned skull is picked by rank first and by level within that rank. Of {2,3}, {2,5}
    // and {1,9} the result is rank 2, level 5; the level 9 does not help the lower rank. With no
    // skull owned it falls back to rank 1, level 1.
    const Case cases[] = {{{{2, 3}, {2, 5}, {1, 9}}, 2, 5}, {{{1, 4}, {1, 4}}, 1, 4}, {{}, 1, 1}};
    for (const Case& c : cases) {
        owned.Container.Items.clear();
        for (auto [r, l] : c.skulls) Put(owned, 2, r, l);
        // The bag is not cleared between rounds, so it gains an equal entry each time and the
        // expected rank stays 3.
        Put(necro, 0, 3, 2);
        context->ReloadMinions();
        EXPECT_EQ(context->Didozo()->Rank(), c.rank);
        EXPECT_EQ(context->Didozo()->Level(), c.level);
        // Index 0 is the Zombie card in this database, yet the unit is still a BattleNecromancer:
        // its kind does not come from the card.
        EXPECT_EQ(context->Necromancer()->Type(), GeneratorType::BattleNecromancer);
        EXPECT_EQ(context->Necromancer()->Rank(), 3);
    }
}

// Every unit the context builds carries its card: rarity, ID and highest rank are the card's,
// not those of a card-less Common minion.
TEST_F(BattleFlowTest, TheContextsUnitsCarryTheirCards) {
    database.Items[0]->ItemRarity = ItemRarity::Legendary;  // Zombie
    database.Items[0]->ID = "card-zombie";
    // Only the rarity changes here, so the ID stays the "card" given in SetUp, and the table below
    // expects exactly that.
    database.Items[2]->ItemRarity = ItemRarity::Epic;  // FlyingSkull
    ItemDatabaseObject necromancers;
    auto necromancer = std::make_shared<NecromancerObject>();
    necromancer->ItemRarity = ItemRarity::Rare;
    necromancer->ID = "necromancer";
    necromancers.Items.push_back(necromancer);
    // The necromancer's bag gets a database of its own, so its index 0 now means the necromancer
    // card and no longer the Zombie.
    necro.Database = &necromancers;
    Put(team, 0, 4, 30);
    Put(owned, 2, 2, 12);
    Put(necro, 0, 3, 25);
    context->ReloadMinions();

    const auto& ranks = context->RankModifiers();
    struct Case {
        const char* unit;
        const Minion* minion;
        ItemRarity rarity;
        const char* id;
    };
    // The pointers lead into units owned by the context, so they are taken after the reload that
    // builds them, and no other reload follows.
    const Case cases[] = {
        {"team", &context->Minions().at(0), ItemRarity::Legendary, "card-zombie"},
        {"didozo", &*context->Didozo(), ItemRarity::Epic, "card"},
        {"necromancer", &*context->Necromancer(), ItemRarity::Rare, "necromancer"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.minion->Rarity(), c.rarity) << c.unit;
        EXPECT_EQ(c.minion->ID(), c.id) << c.unit;
        // The highest rank follows from the rarity through the shared rank table. A unit that lost
        // its card would report the limit of a Common one.
        EXPECT_EQ(c.minion->MaxRank(), ranks.MaxRank(c.rarity)) << c.unit;
    }
    EXPECT_EQ(context->Minions()[0].MaxRank(), 25);
}

TEST_F(BattleFlowTest, PauseWithAnimationsNeedsTheStoppedClock) {
    context->SetPaused(true);
    EXPECT_TRUE(context->Paused());
    // The plain pause sets one flag only; the pause that also holds animations needs the call
    // below, which brings the time scale to 0.
    EXPECT_FALSE(context->PausedWithAnimations());
    context->SetPausedWithAnimations(true);
    EXPECT_TRUE(context->PausedWithAnimations());
    EXPECT_EQ(engine::Time::scale(), 0.0f);
    context->SetPausedWithAnimations(false);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
}

TEST_F(BattleFlowTest, EntryPointsRaiseWhatTheyShould) {
    LoadEmptyScene();
    RecordingAnalytics::StartHub();
    RecordingAnalytics analytics;
    CampaignManager::Kingdom().stages.resize(3);
    CampaignManager::Kingdom().kingdomId = 4;
    std::vector<int> entered;
    EventManager::STAGE_ENTERED.AddLambda([&](const EventSender&, int s) { entered.push_back(s); });
    BattleManager::EnterCampaign(1);
    EXPECT_EQ(entered, (std::vector<int>{1}));
    ASSERT_EQ(analytics.Names(), (std::vector<std::string>{"LevelStarted"}));
    EXPECT_EQ(analytics.calls[0].args, "1,4,0") << "stage, kingdom, difficulty";
    // Trying again reports another start to analytics but does not raise the stage event, so the
    // list of entered stages keeps its size.
    BattleManager::TryAgain();
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_EQ(analytics.calls.size(), 2u);
    BattleManager::EnterCampaign(0, &team, &owned, &necro, 5);
    EXPECT_EQ(analytics.calls.size(), 2u);  // explicit bags send no analytics
    EXPECT_EQ(entered.back(), 0);
    // The last stage entered was 0, so this moves on to stage 1, and the victory below is booked
    // on that stage.
    BattleManager::Next();
    EXPECT_EQ(entered.back(), 1);
    BattleManager::Victory();
    EXPECT_EQ(CampaignManager::Progress().progress[1].state, StageState::Completed);
    // The kingdom has three stages, so index 7 must throw.
    EXPECT_THROW(BattleManager::EnterCampaign(7), std::out_of_range);
    EXPECT_EQ(BattleManager::MinionData(GeneratorType::Zombie, 3, 1).Rank(), 3);
}

TEST_F(BattleFlowTest, ChangingTheTeamBagRebuildsTheTeam) {
    context->OnEnable();  // as when the asset loads with its team bag
    context->ReloadMinions();
    EXPECT_TRUE(context->Minions().empty());
    // Filling the bag alone changes nothing in the context. The event raised on the next line is
    // what makes it rebuild the team.
    Put(team, 1, 1, 2);
    team.OnItemsChanged.Raise(team, nullptr);
    ASSERT_EQ(context->Minions().size(), 1u);
    EXPECT_EQ(context->Minions()[0].Type(), GeneratorType::Skeleton);
}

TEST_F(BattleFlowTest, BrokenRemoteSettingsKeepThePreviousValues) {
    auto* settings = BattleManager::Instance()->settings;
    ASSERT_NE(settings, nullptr);
    // The remote text parses but holds a value that can't be used, and the settings must keep the
    // authored maximum of 10. The const_cast is needed because the manager hands out its settings
    // as read-only.
    const_cast<BattleSettingsConfiguration*>(settings)->ApplyRemote(R"({"MaxEnergy": 0})");
    EXPECT_EQ(BattleManager::Settings().MaxEnergy, 10);
}

// Fixture for the waves in a live scene: a test loads waves into the context, calls Controller to
// build the views and the controller, then steps frames and kills enemies to move the waves along.
class WavesTest : public ::testing::Test {
  public:
    void SetUp() override {
        engine::Log::SetEcho(false);
        arena = std::make_unique<Arena>(9);
        context = BattleManager::Context();
        auto& root = engine::Scenes::Active()->CreateObject("Waves");
        spawner = &root.AddComponent<combat_v2::EnemySpawner>();
        spawner->_templateProvider =
            &engine::Resources::Load<combat_v2::EnemyTemplatesAsset>("battle/EnemyTemplates");
        combat_v2::WaveControllerV2::OnWavesCompleted.AddLambda([this] { ++completed; });
    }
    void TearDown() override {
        // The arena goes first, while the engine it was built on is still up; the reset then
        // clears the scene.
        arena.reset();
        engine::Engine::Get().Reset();
    }
    // Call this after ReloadWaves, since the controller works on the context's waves. The provider
    // and context come before the views and controller that rely on them, and the returned
    // reference belongs to the scene.
    combat_v2::WaveControllerV2& Controller() {
        auto& provider = engine::Scenes::Active()->CreateObject("Provider");
        provider.AddComponent<combat_v2::CombatContextProvider>().contextReferece = context;
        combat_v2::CombatContextProvider::SetContext(context);
        // The views are put together inactive, so they are created with their parts.
        auto& banner = engine::Scenes::Active()->CreateObject("Banner");
        banner.SetActive(false);
        bannerText = &banner.CreateChild("Text").AddComponent<engine::ui::Label>();
        banner.AddComponent<WavePupupTextView>().TextTMP = bannerText;
        banner.SetActive(true);
        auto& bar = engine::Scenes::Active()->CreateObject("Progress");
        progress = &bar.AddComponent<WaveProgressView>();
        progress->tmp = &bar.CreateChild("Title").AddComponent<engine::ui::Label>();
        progress->slider = &bar.CreateChild("Bar").AddComponent<engine::ui::Slider>();
        auto& waves = engine::Scenes::Active()->CreateObject("Controller");
        auto& c = waves.AddComponent<combat_v2::WaveControllerV2>();
        c.spawner = spawner;
        c.popupText = banner.GetComponent<WavePupupTextView>();
        c.progressView = progress;
        return c;
    }
    Wave Of(EnemyType type, int amount) {
        Wave w;
        w.enemies.push_back({amount, arena->MakeEnemy(type, 1)});
        return w;
    }
    // Steps the engine by n frames of 1/60 s each, so 90 frames are 1.5 s of battle.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Frame(1.0 / 60.0);
    }
    static void KillAllEnemies() {
        // The targets are copied out before any is killed, because a death can remove its entry
        // from the lookup and break the loop that walks it.
        std::vector<ITargetable*> all;
        for (auto& [id, e] : misc::TargetLookup::Enemies())
            if (e.target) all.push_back(e.target.get());
        for (ITargetable* t : all) t->ForceKill();
    }
    std::unique_ptr<Arena> arena;
    CampaignBattleContextAsset* context = nullptr;
    combat_v2::EnemySpawner* spawner = nullptr;
    engine::ui::Label* bannerText = nullptr;
    WaveProgressView* progress = nullptr;
    // Counts how often the completion event was raised, so a test can tell one announcement from
    // two.
    int completed = 0;
};

TEST_F(WavesTest, NoWavesNeverComplete) {
    // An empty list must not count as a finished one; otherwise a battle without waves would be
    // won at its first frame.
    context->ReloadWaves({});
    auto& c = Controller();
    EXPECT_FALSE(bannerText->object().activeSelf());  // hidden from the start
    Frames(5);
    EXPECT_FALSE(c.popupText->object().activeSelf());
    EXPECT_FALSE(c.progressView->object().activeSelf());
    EXPECT_EQ(completed, 0);
}

TEST_F(WavesTest, TheViewsFollowTheWave) {
    context->ReloadWaves({Of(EnemyType::Infantry, 2), Of(EnemyType::Archer, 1)});
    auto& c = Controller();
    Frames(5);
    ASSERT_TRUE(bannerText->object().activeSelf());
    EXPECT_THAT(bannerText->text, ::testing::EndsWith("\n<size=250%>1</size>"));
    EXPECT_THAT(progress->tmp->text, ::testing::EndsWith(" 1"));
    EXPECT_FLOAT_EQ(progress->ProgressInWave(), 0.0f);
    // A hit moves the bar by the share of the wave's health it took.
    ITargetable* first = misc::TargetLookup::Enemies().begin()->second.target.get();
    // The hit is passed as a variable and its damage is read again afterwards, so the expected
    // share follows the damage as it stands after the hit and not the 10 put in.
    TakeDamageInfo hit(nullptr, 10, 0, false, false);
    first->TakeDamage(hit);
    EXPECT_NEAR(progress->ProgressInWave(), hit.damage / c.HealthInWave(), 1e-6);
    // The only way on to the second wave is the death of the first, after which the bar must start
    // from zero again.
    KillAllEnemies();
    Frames(5);
    EXPECT_THAT(bannerText->text, ::testing::EndsWith("<size=250%>2</size>"));
    EXPECT_THAT(progress->tmp->text, ::testing::EndsWith(" 2"));
    EXPECT_FLOAT_EQ(progress->ProgressInWave(), 0.0f);
}

// A wave bar with its title and slider, alone in an empty scene.
WaveProgressView& BareWaveBar() {
    // These tests have no fixture, so the engine is reset here before use and again at the end of
    // each test. The returned view belongs to the scene and is gone after that reset.
    engine::Engine::Get().Reset();
    engine::Scenes::Register(0, "Empty", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    auto& bar = engine::Scenes::Active()->CreateObject("Progress");
    auto& view = bar.AddComponent<WaveProgressView>();
    view.tmp = &bar.CreateChild("Title").AddComponent<engine::ui::Label>();
    view.slider = &bar.CreateChild("Bar").AddComponent<engine::ui::Slider>();
    return view;
}

TEST(WaveProgressViewTest, AWaveWithoutHealthEmptiesTheBar) {
    auto& view = BareWaveBar();
    // 50 of 200 health is left, so (200 - 50) / 200 = 0.75 of the wave is cleared.
    view._Update(3, 200, 50, 0, 0);
    EXPECT_FLOAT_EQ(view.ProgressInWave(), 0.75f);
    EXPECT_TRUE(view.slider->enabled());
    // A wave with no health has no share to work out, so the title is emptied and the slider
    // switched off instead of dividing by zero.
    view._Update(4, 0, 0, 0, 0);
    EXPECT_EQ(view.tmp->text, "");
    EXPECT_FALSE(view.slider->enabled());
    engine::Engine::Get().Reset();
}

// While nothing is drawn (a simulated battle) the bar's title and the banner's text wait; the
// first frame drawn again shows the latest wave's, and a wave without health that came since
// leaves the title empty.
TEST(WaveProgressViewTest, TheTextsWaitForAFrameThatIsDrawn) {
    auto& view = BareWaveBar();
    auto& bannerRoot = engine::Scenes::Active()->CreateObject("Banner");
    auto& banner = bannerRoot.AddComponent<WavePupupTextView>();
    banner.TextTMP = &bannerRoot.CreateChild("Text").AddComponent<engine::ui::Label>();
    // The text starts hidden, so the check below proves that ShowText itself switches it on.
    banner.TextTMP->object().SetActive(false);
    const bool was = engine::DrawList::wanted();
    engine::DrawList::SetWanted(false);
    view._Update(2, 200, 200, 0, 0);
    // A second update before anything is drawn must replace the first one, so the title goes
    // straight to 3.
    view._Update(3, 200, 50, 0, 0);
    banner.ShowText(3);
    EXPECT_EQ(view.tmp->text, "");
    EXPECT_EQ(banner.TextTMP->text, "");
    EXPECT_TRUE(banner.TextTMP->object().activeSelf()) << "the banner itself comes at once";
    EXPECT_FLOAT_EQ(view.ProgressInWave(), 0.75f) << "the bar itself follows at once";
    engine::Engine::Get().Frame(1.0 / 60);
    EXPECT_EQ(view.tmp->text, "");
    engine::DrawList::SetWanted(true);
    engine::Engine::Get().Frame(1.0 / 60);
    EXPECT_THAT(view.tmp->text, ::testing::EndsWith(" 3"));
    EXPECT_THAT(banner.TextTMP->text, ::testing::EndsWith("\n<size=250%>3</size>"));
    banner.ShowText(4);
    EXPECT_THAT(banner.TextTMP->text, ::testing::EndsWith("<size=250%>4</size>"));
    view._Update(4, 200, 100, 0, 0);
    EXPECT_THAT(view.tmp->text, ::testing::EndsWith(" 4")) << "drawn: written at once";
    engine::DrawList::SetWanted(false);
    // Wave 5 leaves a title waiting, and wave 6 without health must drop it. If it stayed pending,
    // the next drawn frame would write a 5 under an empty wave.
    view._Update(5, 200, 100, 0, 0);
    view._Update(6, 0, 0, 0, 0);
    engine::DrawList::SetWanted(true);
    engine::Engine::Get().Frame(1.0 / 60);
    EXPECT_EQ(view.tmp->text, "");
    engine::DrawList::SetWanted(was);
    engine::Engine::Get().Reset();
}

TEST_F(WavesTest, CapHoldsSpawningAndDeathsStartTheNextWave) {
    context->ReloadWaves({Of(EnemyType::Infantry, 5), Of(EnemyType::Archer, 1)});
    auto& c = Controller();
    c.enemyCap = 3;
    Frames(10);
    EXPECT_EQ(c.CurrentWave(), 1);
    EXPECT_EQ(misc::TargetLookup::Enemies().size(), 3u);
    // The wave's health covers all five enemies from the start, including the two that the cap
    // still holds back.
    EXPECT_DOUBLE_EQ(combat_v2::WaveControllerV2::HealthInWave(),
                     5 * arena->MakeEnemy(EnemyType::Infantry, 1).Health());
    // Every spawned enemy died while two more wait behind the cap: the wave goes on, and
    // they come in once the cap is checked again.
    KillAllEnemies();
    // Waiting enemies come in when the cap is checked again, not at the moment of a death, so this
    // runs 1.5 s to cover that check. Of five, three are dead and two remain.
    Frames(90);
    EXPECT_EQ(c.CurrentWave(), 1);
    EXPECT_EQ(misc::TargetLookup::Enemies().size(), 2u);
    EXPECT_EQ(completed, 0);
    // The wave's last death starts the next wave, and the last wave's completes the waves.
    KillAllEnemies();
    Frames(5);
    EXPECT_EQ(c.CurrentWave(), 2);
    EXPECT_EQ(misc::TargetLookup::Enemies().size(), 1u);
    EXPECT_EQ(completed, 0);
    KillAllEnemies();
    Frames(5);
    EXPECT_EQ(completed, 1);
    // Announced once, whatever asks again.
    c.StartWave(3);
    Frames(5);
    EXPECT_EQ(completed, 1);
}

TEST_F(WavesTest, AMissingTemplateDoesNotHangTheWave) {
    // Kept in a local of its own because the enemy below is built from its address, and it must
    // outlast the frames that try to spawn it.
    EnemyBase untemplated(static_cast<EnemyType>(99));  // a kind the catalogue lacks
    Wave w;
    w.enemies.push_back({1, Enemy(&untemplated, nullptr)});
    context->ReloadWaves({w});
    Controller();
    Frames(5);
    // An enemy that can't be spawned never dies, so it must not be waited for; being the only one
    // here, it lets the wave and the whole list complete.
    EXPECT_EQ(completed, 1);
}

// Each battle scene starts with no live minions counted, no unit executed and the auto attacks'
// search phase from its start, whatever the battles before it left.
TEST_F(WavesTest, TheProviderStartsTheBattleWithFreshCounts) {
    MinionCount::Add(GeneratorType::Zombie);
    // Moves the shared counter well away from its start, so that a missing reset would give 8 and
    // not 1 at the end.
    for (int i = 0; i < 7; ++i) AutoAttackComponent::SharedOffsetIndex();
    auto& victim = engine::Scenes::Active()->CreateObject("Victim");
    victim.AddComponent<engine::CircleCollider>();
    auto& health = victim.AddComponent<TargetableComponent>();
    // Puts a leftover into the shared list of executed units, as an earlier battle might have
    // done.
    ExecuteComponent::ExecutedTargets().push_back(&health);
    context->ReloadWaves({});
    Controller();
    EXPECT_EQ(MinionCount::Count(GeneratorType::Zombie), 0);
    EXPECT_TRUE(ExecuteComponent::ExecutedTargets().empty());
    // The call advances the counter and returns the new value, so 1 means that it started again
    // from 0.
    EXPECT_EQ(AutoAttackComponent::SharedOffsetIndex(), 1);  // the first attack's phase
}

TEST_F(WavesTest, TheProviderUnpausesTheBattle) {
    // This also stops the clock, so both the flag and the time scale have to be restored by the
    // provider.
    context->SetPausedWithAnimations(true);
    context->ReloadWaves({});
    Controller();
    Frames(1);
    EXPECT_FALSE(context->Paused());
    EXPECT_EQ(engine::Time::scale(), 1.0f);
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// The same set-up under its own suite name. These tests skip Controller and set the context
// themselves, so no waves run here.
class NecromancerTest : public WavesTest {};

TEST_F(NecromancerTest, TheSpeedBoostShowsWhileItRuns) {
    // The context's necromancer is built by this reload, so it has to come before the prefab is
    // created.
    context->ReloadMinions();
    combat_v2::CombatContextProvider::SetContext(context);
    engine::Prefabs::Instantiate("battle/Necromancer", {0, 0, 0}, 0);
    Frames(2);
    auto* necro = BattleNecromancerController::Instance();
    ASSERT_NE(necro->boostAnimator.get(), nullptr);
    // Both flags are set beforehand, so that finding them false after the boosted frame shows that
    // the boost cleared them.
    necro->animator->SetBool("isMoving", true);
    necro->animator->SetBool("isStruggling", true);
    SetSpeedBoost(0.5);
    Frames(1);
    EXPECT_TRUE(necro->boostAnimator->GetBool("isSpeeding"));
    EXPECT_FALSE(necro->animator->GetBool("isMoving"));
    EXPECT_FALSE(necro->animator->GetBool("isStruggling"));
    SetSpeedBoost(0);
    // The boosted frame cleared this flag, so it is set again to see that a frame without the
    // boost does not touch it.
    necro->animator->SetBool("isStruggling", true);
    Frames(1);
    EXPECT_FALSE(necro->boostAnimator->GetBool("isSpeeding"));
    EXPECT_TRUE(necro->animator->GetBool("isStruggling"));  // left alone without the boost
    // A paused battle leaves the look as it was.
    SetSpeedBoost(0.5);
    // The boost is already on when the battle is paused, and no frame ran in between, so the
    // animator must still show the state from before.
    context->SetPaused(true);
    Frames(1);
    EXPECT_FALSE(necro->boostAnimator->GetBool("isSpeeding"));
    context->SetPaused(false);
    // The boost is switched off again so that it does not carry over into the next test.
    SetSpeedBoost(0);
}

TEST_F(NecromancerTest, DeathWaitsAndHitsAreCredited) {
    context->ReloadMinions();
    combat_v2::CombatContextProvider::SetContext(context);
    engine::Prefabs::Instantiate("battle/Necromancer", {0, 0, 0}, 0);
    Frames(2);
    auto* necro = BattleNecromancerController::Instance();
    ASSERT_NE(necro, nullptr);
    EXPECT_TRUE(necro->Health()->IsValid());
    EXPECT_EQ(necro->InitialData()->type, GeneratorType::BattleNecromancer);
    arena->AddEnemy(EnemyType::Infantry, 0, 8);
    auto* enemy = engine::Engine::FindObjectsOfType<BattleEnemyController>(false).back();
    Frames(2);
    TakeDamageInfo blow(nullptr, 5, 7, true, true);
    blow.origin = enemy->Health();
    necro->Health()->TakeDamage(blow);
    // Damage from a status effect comes without an origin. It must not replace the last real hit,
    // so the enemy and the type 7 from the blow are still there afterwards.
    TakeDamageInfo tick(nullptr, 3, StatusEffectType::Burn);
    necro->Health()->TakeDamage(tick);
    EXPECT_EQ(necro->LastHit.origin.get(), enemy->Health());
    EXPECT_EQ(necro->LastHit.type, 7);

    int died = 0;
    BattleNecromancerController::NecromancerDied.AddLambda([&](auto*) { ++died; });
    // Far more damage than the necromancer has health, so the one hit is certain to kill.
    TakeDamageInfo kill(nullptr, 1e9, 0, false, false);
    necro->Health()->TakeDamage(kill);
    // Several frames pass so that a death raised again on a later frame would push the count above
    // 1.
    Frames(5);
    EXPECT_EQ(died, 1);
    ASSERT_NE(BattleNecromancerController::Instance(), nullptr);  // not removed
    // The first argument is the share of the maximum health to come back with, here half.
    necro->Respawn(0.5f, 2.0f);
    EXPECT_TRUE(necro->Health()->IsValid());
    EXPECT_DOUBLE_EQ(necro->Health()->Health(), necro->Health()->maxHealth * 0.5);
    // Turning the respawn down is what finally removes the necromancer, and after that the shared
    // instance is null.
    necro->DidntRespawn();
    Frames(2);
    EXPECT_EQ(BattleNecromancerController::Instance(), nullptr);
}

}  // namespace
}  // namespace dusk::test
