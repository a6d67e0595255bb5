// The play loop over the whole game, by taps on the real screens: a fresh player plays the two
// tutorial battles (stages 1 and 2), holds the first card in the cards and both team bags, claims
// stage 1's chest, starts stage 3 from its popup and wins it in auto battle, loses stage 4 and
// keeps it playable, runs the endless mode to its chest
// and claims it once unlocked, wins a tomb with a card picked into its team and is paid for it,
// collects a blood rite milestone, picks Hard, and a restart keeps it all, without a second
// starter card.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/components/TargetableComponent.h"
#include "battle/flow/DefeatView.h"
#include "battle/flow/VictoryView.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/views/HitEffectV2.h"
#include "campaign/CampaignManager.h"
#include "campaign/EndlessManager.h"
#include "campaign/StartLevelPopupView.h"
#include "campaign/bloodrite/BloodRiteController.h"
#include "campaign/bloodrite/BloodRiteListItem.h"
#include "campaign/endless/EndlessRewardView.h"
#include "campaign/kingdoms/CampaignDifficultySelector.h"
#include "campaign/map/StageControllerV2.h"
#include "campaign/tombs/StartTombPopupView.h"
#include "campaign/tombs/TombsManager.h"
#include "core/events/EventManager.h"
#include "core/patch/PatchManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/SceneIndices.h"
#include "core/time/DateTimeManager.h"
#include "core/units/TargetLookup.h"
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
#include "inventory/TeamMinionCardPooledView.h"
#include "scenes/BattleHud.h"
#include "scenes/KingdomSelectionScreen.h"
#include "shop/BattlePassManager.h"
#include "tests/ui/second_battle.h"

namespace dusk::test {
namespace {

using battle::BattleNecromancerController;

const std::string kPage = "HomeCanvas/Pages/Content/CampaignPage";
const std::string kMap = kPage + "/CampaignMapK1/Map/Content";
const std::string kPopup = "HomeCanvas/StartLevelPopup/Window";
const std::string kEndless = "HomeCanvas/HomePopups/EndlessPopup/Window";
const std::string kEndlessReward = "HomeCanvas/HomePopups/EndlessRewardPopup/Window";
const std::string kEndlessChest = "HomeCanvas/HomePopups/EndlessChestPopup/Window";
const std::string kTombs = "TombsScreen";
const std::string kTombPopup = "TombsScreen/StartTombPopup/Window";

class PlayLoopRunTest : public SecondBattleRunTest {
  protected:
    // The network clock answers a fixed time in the middle of a month: the run moves the clock
    // on by hours (the endless chest), which near a month's end would begin the next battle pass
    // season and ask about the last one's rewards over the map.
    void SetUp() override {
        SecondBattleRunTest::SetUp();
        DateTimeManager::SetQuery(
            [](const platform::NtpClient::Settings&, const platform::CancelSignal*) {
                using namespace std::chrono;
                const auto at = sys_days{2027y / January / 13} + hours(10);
                const auto since1900 = duration_cast<seconds>(at - sys_days{1900y / January / 1});
                return std::optional<platform::NtpTimestamp>(
                    platform::NtpTimestamp{static_cast<uint32_t>(since1900.count()), 0});
            });
    }
    void TearDown() override {
        DateTimeManager::SetQuery({});
        SecondBattleRunTest::TearDown();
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
    // The necromancer falls; a respawn offer is declined.
    void LoseBattle(const std::string& end) {
        battle::TakeDamageInfo kill(nullptr, 1e15, 0, false, false);
        BattleNecromancerController::Instance()->Health()->TakeDamage(kill);
        ASSERT_TRUE(RunUntil([&] { return Active("Canvas/Respawn/Window") || Active(end); }, 240));
        if (Active("Canvas/Respawn/Window")) TapNow("Canvas/Respawn/Window/GiveUp");
        ASSERT_TRUE(RunUntil([&] { return Active(end); }, 240)) << end;
    }
    static bool Collected(const BloodRiteController& rite, int32_t milestone) {
        return std::ranges::find(rite.save->collected, milestone) != rite.save->collected.end();
    }
    static bool InMenu() { return InScene(kMainScene) && Populated() && IdleManager::IsReady(); }
    static int Held(CurrencyType c) {
        auto slot = InventoryManager::BagCurrency::GetBagSlot(c);
        return slot ? slot->Amount : 0;
    }
    void BackHome(const std::string& screen) {
        TapNow(screen + "/Window/Menu");
        ASSERT_TRUE(RunUntil([] { return InScene(kMainScene) && Populated(); }));
        RunFor(0.5);
        Tap("HomeCanvas/Menu/CampaignTab");
    }
};

TEST_F(PlayLoopRunTest, AFreshPlayerWinsStageThreeLosesStageFourAndARestartKeepsIt) {
    // The first session's two tutorial battles, then as a player through the other tutorials.
    Start(true, false);
    ASSERT_NO_FATAL_FAILURE(PlaySecondTutorialBattle());
    FinishTutorials();
    RunFor(0.5);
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
    ASSERT_EQ(State(0), StageState::Completed) << "the first tutorial battle is stage 1";
    ASSERT_EQ(State(1), StageState::Completed) << "the second is stage 2";

    ASSERT_TRUE(Active(kMap + "/Stage1/Chest1"));
    Tap(kMap + "/Stage1/Chest1");
    EXPECT_TRUE(CampaignManager::Progress().progress.at(0).rewardsClaimed.at(0));
    const std::string reward = "HomeCanvas/InventoryScreen/Reward Popup";
    ASSERT_TRUE(RunUntil([&] { return Active(reward) && RewardPopupView::CanClose(); }, 600));
    Tap(reward);
    ASSERT_TRUE(RunUntil([&] { return !Active(reward); }, 120));
    EXPECT_GT(cards->Count(), 1) << "the claimed chest delivered its cards";

    // Stage 3 in auto battle (stage 2 was the second tutorial battle): the enemies fall as they
    // come, until the victory. Each one is a point of the battle pass, which starts one point short
    // of its next tier.
    using battle_pass::BattlePassManager;
    ASSERT_NE(BattlePassManager::Season(), nullptr) << "assets/remote: a season this month";
    BattlePassManager::Season()->Exp = BattlePassManager::NextExp() - 1;
    BattlePassManager::Instance()->Save();
    const int passTier = BattlePassManager::CurrentTier();
    const int passExp = BattlePassManager::CurrentExp();
    int kills = 0;
    auto killCounter = EventManager::ENEMY_KILLED_ANY.AddLambda([&](const auto&) { ++kills; });
    EnterStage(3);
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
    EXPECT_EQ(State(2), StageState::Completed);
    EXPECT_TRUE(Playable(4));
    EXPECT_FALSE(Playable(5));

    // Stage 4 lost: the necromancer falls and gives up.
    EnterStage(4);
    battle::TakeDamageInfo kill(nullptr, 1e15, 0, false, false);
    BattleNecromancerController::Instance()->Health()->TakeDamage(kill);
    ASSERT_TRUE(
        RunUntil([] { return Active("Canvas/Respawn/Window") || Active("Canvas/Defeat"); }, 240));
    if (Active("Canvas/Respawn/Window")) TapNow("Canvas/Respawn/Window/GiveUp");
    ASSERT_TRUE(RunUntil([] { return Active("Canvas/Defeat"); }, 240));
    RunFor(1);  // longer than the fog waits, on a battle that stands still
    EXPECT_TRUE(HitOverlayClear()) << "over the defeat";
    BackHome("Canvas/Defeat");
    EXPECT_NE(State(3), StageState::Completed);
    EXPECT_TRUE(Playable(4)) << "a defeat keeps it playable";

    // An endless run: lost at its first waves, it draws a chest; back in the menu the chest
    // lands in its slot, unlocks over time and is claimed into the cards.
    Tap(kPage + "/EndlessButton");
    ASSERT_TRUE(Active(kEndless));
    Tap(kEndless + "/Play");
    ASSERT_TRUE(RunUntil([] {
        return InScene(EndlessManager::kEndlessBattleScene) &&
               BattleNecromancerController::Instance();
    })) << "the endless battle never came";
    RunFor(2);
    ASSERT_NO_FATAL_FAILURE(LoseBattle("Canvas/TheEnd"));
    ASSERT_EQ(EndlessManager::Rewards().size(), 1u) << "the end of the run drew a chest";
    const std::shared_ptr<EndlessReward> chest = EndlessManager::Rewards().front();
    const int record = EndlessManager::MaxWave();
    EXPECT_GE(record, 1);
    TapNow("Canvas/TheEnd/Window/Menu");
    ASSERT_TRUE(RunUntil(InMenu));
    RunFor(0.5);
    ASSERT_TRUE(Active(kEndless)) << "the menu reopens the endless popup";
    ASSERT_TRUE(Active(kEndlessReward)) << "which presents the chest won";
    RunFor(0.5);
    Tap(kEndlessReward);
    RunFor(1.5);
    ASSERT_FALSE(Active(kEndlessReward));
    engine::SceneObject& slot = Object(kEndless + "/Rewards").child(0);
    // The menu read the record again: the same chest, held once.
    ASSERT_EQ(EndlessManager::Rewards().size(), 1u);
    const std::shared_ptr<EndlessReward> held = EndlessManager::Rewards().front();
    EXPECT_EQ(*held, *chest);
    ASSERT_EQ(slot.GetComponent<EndlessRewardView>()->Model(), held) << "landed in its slot";
    Tap(slot.Path());
    ASSERT_TRUE(Active(kEndlessChest));
    Tap(kEndlessChest + "/Start");
    ASSERT_TRUE(held->Started());
    AdvanceClock(held->UnlockDuration / 60 + 0.1);
    RunFor(0.5);
    ASSERT_TRUE(Active(kEndlessChest + "/Claim")) << "unlocked";
    const int beforeChest = cards->Count();
    Tap(kEndlessChest + "/Claim");
    EXPECT_TRUE(EndlessManager::Rewards().empty()) << "claimed once";
    EXPECT_FALSE(Active(kEndlessChest));
    ASSERT_TRUE(RunUntil([&] { return Active(reward) && RewardPopupView::CanClose(); }, 600));
    Tap(reward);
    ASSERT_TRUE(RunUntil([&] { return !Active(reward); }, 120));
    EXPECT_GT(cards->Count(), beforeChest) << "the endless chest delivered its cards";
    if (Active(kEndless)) Tap(kEndless + "/Close");

    // A tomb: opened (a prepared save has the first kingdom's Hell), a card of the faction
    // picked into its team, won in auto battle, and paid when its stage list shows it.
    SettingsManager::SetTombsOfRuinUnlocked(true);
    TombsManager& tombs = *TombsManager::Instance();
    tombs.CheckReset();  // the clock moved on past a daily refill
    tombs.AddTokens(1);
    const int tokens = TombsManager::Tokens();
    ASSERT_GE(tokens, 1);
    RunFor(0.2);
    Tap(kPage + "/TombsButton");
    Tap(kTombs + "/FactionPopup/Select");
    Tap(kTombs + "/List/Tomb1");
    ASSERT_TRUE(Active(kTombPopup));
    const auto listed = Object(kTombPopup).GetComponentsInChildren<TeamMinionCardPooledView>();
    ASSERT_FALSE(listed.empty()) << "no card of the tomb's faction";
    TapCentre(listed.front()->object());
    BagObject* tombTeam = tombs.selectedTeam.get();
    ASSERT_NE(tombTeam, nullptr);
    ASSERT_EQ(tombTeam->Count(), 1) << "the tapped card joined the tomb team";
    const std::string tombCard = tombTeam->Items().front()->ID;
    Tap(kTombPopup + "/Start");
    ASSERT_TRUE(RunUntil([] {
        return InScene(TombsManager::kTombBattleScene) && BattleNecromancerController::Instance() &&
               engine::InputScript::FindPath("Canvas/AutoBattle");
    })) << "the tomb battle never came";
    TapNow("Canvas/AutoBattle");
    ASSERT_TRUE(RunUntil(
        [&] {
            KillEnemies();
            return Active("Canvas/Victory");
        },
        60 * 600));
    EXPECT_EQ(tombs.Progress(), 1);
    TapNow("Canvas/Victory/Window/Continue");
    ASSERT_TRUE(Active(kTombs)) << "the stage list of the battle scene";
    TapNow(kTombs + "/Back");
    TapNow(kTombs + "/FactionPopup/Back");
    ASSERT_TRUE(RunUntil(InMenu));
    RunFor(0.5);
    EXPECT_EQ(TombsManager::Tokens(), tokens - 1) << "the tomb took one token";
    const int dust = Held(CurrencyType::Dust);
    Tap("HomeCanvas/Menu/CampaignTab");
    Tap(kPage + "/TombsButton");
    RunFor(2.5);
    EXPECT_TRUE(tombs.JustCleared().empty());
    const int tombDust = Held(CurrencyType::Dust) - dust;
    EXPECT_GT(tombDust, 0) << "the won tomb paid";
    Tap(kTombs + "/Back");
    if (Active(kTombs)) Tap(kTombs + "/FactionPopup/Back");
    ASSERT_FALSE(Active(kTombs));

    // A milestone of the blood rite, once the shop's purchase has opened its track.
    BloodRiteController* rite = BloodRiteController::ForKingdom(0);
    ASSERT_NE(rite, nullptr);
    rite->Unlock();
    RunFor(0.2);
    Tap(kPage + "/BloodRiteButtonK1/Button");
    ASSERT_TRUE(Active("BloodRiteScreenK1"));
    BloodRiteListItem* milestone = nullptr;
    for (auto* item : Object("BloodRiteScreenK1").GetComponentsInChildren<BloodRiteListItem>())
        if (item->Model().CanCollect() && item->Model().stagesNeeded == 1) milestone = item;
    ASSERT_NE(milestone, nullptr) << "the first milestone is reached";
    const double blood = IdleManager::PremiumCurrency();
    const int paid = milestone->Model().bloodAmount;
    TapCentre(milestone->collectButtonRef->object());
    RunFor(2);  // the blood flies into the wallet
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), blood + paid);
    EXPECT_TRUE(Collected(*rite, 1)) << "collected";
    Tap("BloodRiteScreenK1/Back");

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
    EXPECT_GE(EndlessManager::MaxWave(), record);
    EXPECT_TRUE(EndlessManager::Rewards().empty()) << "the claimed chest came back";
    EXPECT_EQ(TombsManager::Instance()->Progress(), 1);
    EXPECT_TRUE(TombsManager::Instance()->JustCleared().empty()) << "the tomb would pay again";
    EXPECT_EQ(Held(CurrencyType::Dust), dust + tombDust);
    const BagObject* keptTeam =
        Get<StartTombPopupView>(kTombPopup).TombTeam(TombsManager::CurrentFaction());
    ASSERT_NE(keptTeam, nullptr);
    EXPECT_TRUE(keptTeam->GetItem(tombCard)) << "the tomb team was lost";
    BloodRiteController* keptRite = BloodRiteController::ForKingdom(0);
    ASSERT_NE(keptRite, nullptr);
    EXPECT_TRUE(keptRite->Unlocked());
    EXPECT_TRUE(Collected(*keptRite, 1));
}

}  // namespace
}  // namespace dusk::test
