// The play loop over the whole game, by taps on the real screens: a fresh player holds the first
// card in the cards and both team bags, claims stage 1's chest, starts stage 2 from its popup and
// wins it in auto battle, loses stage 3 and keeps it playable, picks Hard, and a restart keeps it
// all, without a second starter card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/components/TargetableComponent.h"
#include "battle/flow/DefeatView.h"
#include "battle/flow/VictoryView.h"
#include "battle/misc/TargetLookup.h"
#include "battle/units/BattleNecromancerController.h"
#include "campaign/CampaignManager.h"
#include "campaign/StartLevelPopupView.h"
#include "campaign/kingdoms/CampaignDifficultySelector.h"
#include "campaign/map/StageControllerV2.h"
#include "core/events/EventManager.h"
#include "core/patch/PatchManager.h"
#include "core/startup/SceneIndices.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/fx/Material.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/RewardPopupView.h"
#include "scenes/BattleHud.h"
#include "scenes/KingdomSelectionScreen.h"
#include "shop/BattlePassManager.h"
#include "tests/ui/home_fixture.h"
#include "ui/HitEffectV2.h"

namespace dusk::test {
namespace {

using battle::BattleNecromancerController;

const std::string kPage = "HomeCanvas/Pages/Content/CampaignPage";
const std::string kMap = kPage + "/CampaignMapK1/Map/Content";
const std::string kPopup = "HomeCanvas/StartLevelPopup/Window";

class PlayLoopRunTest : public GameRunTest {
  protected:
    void Tap(const std::string& path) { Play("tap-object " + path); }
    // A tap inside a battle, where the game may stand still under a screen.
    void TapNow(const std::string& path) {
        ASSERT_NE(engine::InputScript::FindPath(path), nullptr) << path;
        script = engine::InputScript::Parse("tap-object " + path);
        frame = 0;
        Frame();
        Frame();
    }
    static bool Active(const std::string& path) {
        engine::SceneObject* o = engine::InputScript::FindPath(path);
        return o && o->activeInTree();
    }
    static bool InScene(int index) {
        engine::Scene* s = engine::Scenes::Active();
        return s && s->buildIndex() == index;
    }
    static bool Populated() { return CampaignManager::GetKingdom(0).stages.size() == 45; }
    static bool Playable(int stageNumber) {
        auto* button =
            engine::InputScript::FindPath(kMap + "/Stage" + std::to_string(stageNumber) + "/Play")
                ->GetComponent<engine::ui::Button>();
        return button && button->interactable;
    }
    static StageState State(int stageIndex) {
        return CampaignManager::Progress(StageDifficulty::Normal).progress.at(stageIndex).state;
    }
    // Stage `number` tapped on the map, then Start: waits for the battle's necromancer.
    void EnterStage(int number) {
        Tap(kMap + "/Stage" + std::to_string(number) + "/Play");
        ASSERT_TRUE(Active(kPopup)) << "stage " << number << "'s popup";
        ASSERT_TRUE(Get<engine::ui::Button>(kPopup + "/Start").interactable)
            << "the first card makes a team";
        // Each power figure says whose it is, with the power sign the sprites know.
        EXPECT_EQ(Get<engine::ui::Label>(kPopup + "/EnemyPower/Caption").text, "Enemy power");
        EXPECT_EQ(Get<engine::ui::Label>(kPopup + "/TeamPower/Caption").text, "Team power");
        for (const char* row : {"/EnemyPower/Figure", "/TeamPower/Figure"})
            EXPECT_NE(Get<engine::ui::Label>(kPopup + row).text.find("icon_power"),
                      std::string::npos)
                << row;
        EXPECT_TRUE(engine::Sprites::HasIcon("icon_power"));
        Tap(kPopup + "/Start");
        ASSERT_TRUE(RunUntil([] {
            return InScene(kCampaignBattleScene) && BattleNecromancerController::Instance() &&
                   engine::InputScript::FindPath("Canvas/AutoBattle");
        })) << "the battle never came";
    }
    // The necromancer's hit overlay shows neither fog nor spikes.
    static bool HitOverlayClear() {
        const auto& m = engine::Resources::Load<engine::Material>(BattleHud::kHitMaterial);
        return m.GetFloat(HitEffectV2::kFogTransparency, -1) == 1 &&
               m.GetFloat(HitEffectV2::kSpikeOpacity, -1) == 0;
    }
    void BackHome(const std::string& screen) {
        TapNow(screen + "/Window/Menu");
        ASSERT_TRUE(RunUntil([] { return InScene(kMainScene) && Populated(); }));
        RunFor(0.5);
        Tap("HomeCanvas/Menu/CampaignTab");
    }
};

TEST_F(PlayLoopRunTest, AFreshPlayerWinsStageTwoLosesStageThreeAndARestartKeepsIt) {
    Start(true);
    PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the map
    ASSERT_TRUE(RunUntil(Populated));
    BagObject* cards = InventoryManager::CardsBag();
    ASSERT_EQ(cards->Count(), 1) << "the first card";
    const std::string starter = cards->Items().front()->ID;
    for (BagObject* team : {InventoryManager::TeamBag(), InventoryManager::EndlessTeamBag()}) {
        ASSERT_EQ(team->Count(), 1) << team->name;
        EXPECT_EQ(team->Items().front(), cards->Items().front()) << team->name << " shares it";
    }
    Tap("HomeCanvas/Menu/CampaignTab");
    ASSERT_EQ(State(0), StageState::Completed) << "the tutorial battle is stage 1";

    ASSERT_TRUE(Active(kMap + "/Stage1/Chest1"));
    Tap(kMap + "/Stage1/Chest1");
    EXPECT_TRUE(CampaignManager::Progress().progress.at(0).rewardsClaimed.at(0));
    const std::string reward = "HomeCanvas/InventoryScreen/Reward Popup";
    ASSERT_TRUE(RunUntil([&] { return Active(reward) && RewardPopupView::CanClose(); }, 600));
    Tap(reward);
    ASSERT_TRUE(RunUntil([&] { return !Active(reward); }, 120));
    EXPECT_GT(cards->Count(), 1) << "the claimed chest delivered its cards";

    // Stage 2 in auto battle: the enemies fall as they come, until the victory. Each one is a
    // point of the battle pass, which starts one point short of its next tier.
    using battle_pass::BattlePassManager;
    ASSERT_NE(BattlePassManager::Season(), nullptr) << "assets/remote: a season this month";
    BattlePassManager::Season()->Exp = BattlePassManager::NextExp() - 1;
    BattlePassManager::Instance()->Save();
    const int passTier = BattlePassManager::CurrentTier();
    const int passExp = BattlePassManager::CurrentExp();
    int kills = 0;
    auto killCounter = EventManager::ENEMY_KILLED_ANY.AddLambda([&](const auto&) { ++kills; });
    EnterStage(2);
    TapNow("Canvas/AutoBattle");
    auto* victory = engine::Engine::FindObjectOfType<battle::VictoryView>(true);
    ASSERT_NE(victory, nullptr);
    ASSERT_TRUE(RunUntil(
        [&] {
            KillEnemies();
            return victory->Granted();
        },
        60 * 600));
    EventManager::ENEMY_KILLED_ANY.Remove(killCounter);
    EXPECT_GT(kills, 3);
    int tier = passTier, exp = passExp + kills;
    const std::vector<int32_t>& costs = BattlePassManager::Settings().TierExpCost;
    while (tier < BattlePassManager::MaxTier()) {
        const int cost = costs[std::min<size_t>(static_cast<size_t>(tier), costs.size() - 1)];
        if (exp < cost) break;
        exp -= cost;
        ++tier;
    }
    EXPECT_GT(tier, passTier);
    EXPECT_EQ(BattlePassManager::CurrentTier(), tier) << kills << " kills";
    EXPECT_EQ(BattlePassManager::CurrentExp(), exp);
    ASSERT_TRUE(RunUntil([] { return Active("Canvas/Victory"); }, 600));
    EXPECT_TRUE(HitOverlayClear()) << "over the victory";
    BackHome("Canvas/Victory");
    EXPECT_EQ(State(1), StageState::Completed);
    EXPECT_TRUE(Playable(3));
    EXPECT_FALSE(Playable(4));

    // Stage 3 lost: the necromancer falls and gives up.
    EnterStage(3);
    battle::TakeDamageInfo kill(nullptr, 1e15, 0, false, false);
    BattleNecromancerController::Instance()->Health()->TakeDamage(kill);
    ASSERT_TRUE(
        RunUntil([] { return Active("Canvas/Respawn/Window") || Active("Canvas/Defeat"); }, 240));
    if (Active("Canvas/Respawn/Window")) TapNow("Canvas/Respawn/Window/GiveUp");
    ASSERT_TRUE(RunUntil([] { return Active("Canvas/Defeat"); }, 240));
    RunFor(1);  // longer than the fog waits, on a battle that stands still
    EXPECT_TRUE(HitOverlayClear()) << "over the defeat";
    BackHome("Canvas/Defeat");
    EXPECT_NE(State(2), StageState::Completed);
    EXPECT_TRUE(Playable(3)) << "a defeat keeps it playable";

    // Hard, once a prepared save opens it (it clears the whole of Normal).
    KingdomSelectionScreen::Command({"progress", "0", "Hard", "0"});
    RunFor(0.5);
    Tap(kPage + "/Difficulty/Hard");
    if (CampaignDifficultySelector::Selecting()) Tap(kPage + "/Difficulty/Hard");  // opened
    RunFor(0.5);
    ASSERT_EQ(CampaignManager::Instance()->CurrentDifficulty(), StageDifficulty::Hard);
    const int owned = cards->Count();
    RunFor(3);  // the save pump writes

    engine::Engine::Get().Reset();
    Start(false);
    ASSERT_TRUE(RunUntil(Populated));
    EXPECT_EQ(CampaignManager::Instance()->CurrentDifficulty(), StageDifficulty::Hard);
    cards = InventoryManager::CardsBag();
    EXPECT_EQ(cards->Count(), owned) << "no second starter card";
    EXPECT_TRUE(cards->GetItem(starter));
    EXPECT_EQ(State(1), StageState::Completed);
    EXPECT_TRUE(
        CampaignManager::Progress(StageDifficulty::Normal).progress.at(0).rewardsClaimed.at(0));
    EXPECT_TRUE(InventoryManager::TeamBag()->GetItem(starter));
}

}  // namespace
}  // namespace dusk::test
