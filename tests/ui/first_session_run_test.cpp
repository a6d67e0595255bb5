// A new player's first session, by taps on the real screens: the first start with its first
// battle (stage 1), the new-stage tutorial's team in the second (stage 2), stage 3 won by auto
// battle with a team picked in the stage popup and no respawn, the rewards spent on a summon and
// a level-up, and a restart that keeps all of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/AutoBattleController.h"
#include "battle/flow/VictoryView.h"
#include "battle/units/BattleNecromancerController.h"
#include "campaign/CampaignManager.h"
#include "campaign/map/StageControllerV2.h"
#include "core/patch/PatchManager.h"
#include "core/startup/SceneIndices.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/ArmoryMinionCardPooledView.h"
#include "inventory/BagObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/Item.h"
#include "inventory/RewardPopupView.h"
#include "inventory/TeamMinionCardPooledView.h"
#include "inventory/summon/GachaManager.h"
#include "tests/ui/second_battle.h"

namespace dusk::test {
namespace {

using battle::BattleNecromancerController;

const std::string kPage = "HomeCanvas/Pages/Content/CampaignPage";
const std::string kMapView = kPage + "/CampaignMapK1/Map";
const std::string kMap = kMapView + "/Content";
const std::string kPopup = "HomeCanvas/StartLevelPopup/Window";
const std::string kReward = "HomeCanvas/InventoryScreen/Reward Popup";
const std::string kGacha = "HomeCanvas/Pages/Content/GachaPage";
const std::string kUpgrade = "HomeCanvas/Armory/ArmoryUpgradeView";

class FirstSessionRun : public SecondBattleRunTest {
  protected:
    static bool Populated() { return CampaignManager::GetKingdom(0).stages.size() == 45; }
    static bool InMenu() { return InScene(kMainScene) && Populated() && IdleManager::IsReady(); }
    static StageState State(int stageIndex) {
        return CampaignManager::Progress(StageDifficulty::Normal).progress.at(stageIndex).state;
    }
    // The stage's play button lies inside the map's scrolled view.
    static bool OnScreen(int stageNumber) {
        engine::Vec3 v[4], b[4];
        engine::ui::RectOf(Object(kMapView)).GetWorldCorners(v);
        engine::ui::RectOf(Object(kMap + "/Stage" + std::to_string(stageNumber) + "/Play"))
            .GetWorldCorners(b);
        return b[0].y >= v[0].y && b[1].y <= v[1].y;
    }
    static std::string TeamPower() {
        return Get<engine::ui::Label>(kPopup + "/TeamPower/Figure").text;
    }
    void CloseRewards() {
        ASSERT_TRUE(RunUntil([] { return Active(kReward) && RewardPopupView::CanClose(); }, 600));
        Tap(kReward);
        ASSERT_TRUE(RunUntil([] { return !Active(kReward); }, 120));
    }
    // Stage `number` from the map by auto battle, to its victory, with no respawn asked for.
    void WinStage(int number) {
        ASSERT_TRUE(OnScreen(number)) << "stage " << number << " hides off the map";
        Tap(kMap + "/Stage" + std::to_string(number) + "/Play");
        ASSERT_TRUE(Active(kPopup)) << "stage " << number << "'s popup";
        Tap(kPopup + "/Start");
        ASSERT_TRUE(RunUntil([] {
            return InScene(kCampaignBattleScene) && BattleNecromancerController::Instance() &&
                   engine::InputScript::FindPath("Canvas/AutoBattle");
        })) << "the battle never came";
        if (!battle::AutoBattleController::Instance()->IsActive()) TapNow("Canvas/AutoBattle");
        ASSERT_TRUE(battle::AutoBattleController::Instance()->IsActive());
        auto* victory = engine::Engine::FindObjectOfType<battle::VictoryView>(true);
        ASSERT_NE(victory, nullptr);
        bool fell = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                fell = fell || Active("Canvas/Respawn/Window") || Active("Canvas/Defeat");
                return fell || Active("Canvas/Victory");
            },
            60 * 300))
            << "stage " << number << " never ended";
        ASSERT_FALSE(fell) << "stage " << number << " was lost with the starter team";
        TapNow("Canvas/Victory/Window/Menu");
        ASSERT_TRUE(RunUntil(InMenu));
        RunFor(0.5);
        Tap("HomeCanvas/Menu/CampaignTab");
        EXPECT_EQ(State(number - 1), StageState::Completed) << number;
    }
};

TEST_F(FirstSessionRun, StagesWonWithAPickedTeamASummonALevelUpAndARestartKeepsThem) {
    // The first start: the terms, the guest login and the first battle, which is stage 1; then
    // the new-stage tutorial and the second battle, stage 2, with the tutorial's own team.
    Start(true, false);
    ASSERT_NO_FATAL_FAILURE(PlaySecondTutorialBattle());
    FinishTutorials();
    RunFor(0.5);
    PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the map
    ASSERT_TRUE(RunUntil(Populated));
    BagObject* cards = InventoryManager::CardsBag();
    BagObject* team = InventoryManager::TeamBag();
    ASSERT_EQ(cards->Count(), 1) << "the starter card; the second battle's team was lent";
    ASSERT_EQ(team->Count(), 1) << "which is the team";
    Tap("HomeCanvas/Menu/CampaignTab");
    ASSERT_EQ(State(0), StageState::Completed) << "the first battle is stage 1";
    ASSERT_EQ(State(1), StageState::Completed) << "the second is stage 2";
    EXPECT_TRUE(OnScreen(3)) << "the map opens on the stage to play next";

    // Stage 1's chest gives cards to pick from.
    Tap(kMap + "/Stage1/Chest1");
    ASSERT_NO_FATAL_FAILURE(CloseRewards());
    ASSERT_GT(cards->Count(), 1);
    EXPECT_TRUE(OnScreen(3));

    // Stage 3, with a card picked into the team first.
    Tap(kMap + "/Stage3/Play");
    ASSERT_TRUE(Active(kPopup));
    const std::string before = TeamPower();
    const auto listed = Object(kPopup).GetComponentsInChildren<TeamMinionCardPooledView>(false);
    ASSERT_FALSE(listed.empty()) << "the popup lists the cards outside the team";
    const std::string picked = listed.front()->Slot()->Item->ID;
    TapCentre(listed.front()->object());
    ASSERT_EQ(team->Count(), 2) << "the tapped card joined the team";
    EXPECT_TRUE(team->GetItem(picked));
    EXPECT_NE(TeamPower(), before) << "the team power follows the pick";
    for (auto* cell : Object(kPopup).GetComponentsInChildren<TeamMinionCardPooledView>(false))
        EXPECT_NE(cell->Slot()->Item->ID, picked) << "a picked card leaves the list";
    Tap(kPopup + "/Close");
    ASSERT_NO_FATAL_FAILURE(WinStage(3));
    EXPECT_TRUE(OnScreen(4)) << "the new stage shows at once";

    // The rewards: the first summon, and a level-up of the starter card paid from the winnings.
    Tap("HomeCanvas/Menu/GachaTab");
    ASSERT_TRUE(Active(kGacha));
    ASSERT_TRUE(GachaManager::FreeSummon());
    const int owned = cards->Count();
    Tap(kGacha + "/Summon Layout/Normal/Buttons/Single");
    ASSERT_NO_FATAL_FAILURE(CloseRewards());
    EXPECT_EQ(cards->Count(), owned + 1) << "the summon gave a card";
    const std::string starter = team->Items().front()->ID;
    const int level = cards->GetItem(starter)->Level;
    const double nether = IdleManager::SoftCurrency();
    Tap("HomeCanvas/Menu/ArmoryTab");
    Tap("HomeCanvas/Pages/Content/ArmoryPage/MinionPanel/Collection");
    ArmoryMinionCardPooledView* row = nullptr;
    for (auto* r : Object("HomeCanvas/Armory/Collection/ArmoryCards/Cards")
                       .GetComponentsInChildren<ArmoryMinionCardPooledView>(false))
        if (r->Slot()->Item->ID == starter) row = r;
    ASSERT_NE(row, nullptr) << "the starter card is in the armory";
    TapCentre(row->object());
    ASSERT_TRUE(Active(kUpgrade));
    Tap(kUpgrade + "/LevelUp");
    EXPECT_GT(cards->GetItem(starter)->Level, level) << "the winnings paid a level";
    EXPECT_LT(IdleManager::SoftCurrency(), nether);
    const int levelled = cards->GetItem(starter)->Level;
    const int kept = cards->Count();
    RunFor(3);  // the save pump writes

    // A restart keeps the stages, the team, the summoned card and the level.
    engine::Engine::Get().Reset();
    Start(false);
    ASSERT_TRUE(RunUntil(Populated));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(State(i), StageState::Completed) << i + 1;
    cards = InventoryManager::CardsBag();
    team = InventoryManager::TeamBag();
    EXPECT_EQ(cards->Count(), kept) << "no second starter card, no card lost";
    ASSERT_TRUE(cards->GetItem(starter));
    EXPECT_EQ(cards->GetItem(starter)->Level, levelled);
    EXPECT_EQ(team->Count(), 2);
    EXPECT_TRUE(team->GetItem(picked)) << "the picked team was kept";
    EXPECT_FALSE(GachaManager::FreeSummon()) << "the free summon was spent";
    Tap("HomeCanvas/Menu/CampaignTab");
    EXPECT_TRUE(OnScreen(4)) << "the map opens on the stage to play next";
}

}  // namespace
}  // namespace dusk::test
