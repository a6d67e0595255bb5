// Tombs as the stage list builds them: the five-tomb window over the game's ladder, a tomb as
// one wave of its enemy groups, a difficulty's joined configurations, and paying a cleared
// tomb once (or keeping it for later, or letting go of one that can never be paid).
#include <gtest/gtest.h>

#include <string>

#include "campaign/tombs/TombsManager.h"
#include "campaign/tombs/TombsReEnter.h"
#include "economy/IdleManager.h"
#include "inventory/RewardHelper.h"
#include "tests/campaign/TombTokens.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

// The manager is reached through a shared instance, so SetUp clears its save to start each test
// without progress or waiting rewards.
class TombBattlesTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        assets.misc = InventoryAssets::Database(kTokenMiscJson);
        m = TombsManager::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it again.
        ASSERT_NE(m, nullptr);
        m->ResetSave();
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : LogTexts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    TombsManager* m = nullptr;
};

// One row: the cleared level to ask about, then the first level of the window and how many levels
// it must hold.
struct WindowCase {
    const char* name;
    int progress, first, count;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
class TombWindow : public TombBattlesTest, public ::testing::WithParamInterface<WindowCase> {};

// The window is centred on the next level to clear and then moved to fit the ladder of 30.
// Progress 10 puts level 11 in the middle of 9 to 13. Progress 29 would give 28 to 32 and is moved
// back to 26 to 30, while progress 0 is moved up to 1 to 5.
TEST_P(TombWindow, ShowsFiveLevelsAroundTheProgress) {
    const auto window = m->GetSurroundingStages(StageDifficulty::Nightmare, GetParam().progress);
    // The size is settled first because the loop indexes the window up to the expected count.
    ASSERT_EQ(static_cast<int>(window.size()), GetParam().count);
    for (int i = 0; i < GetParam().count; ++i) {
        EXPECT_EQ(window[static_cast<size_t>(i)].Level(), GetParam().first + i);
        EXPECT_FALSE(window[static_cast<size_t>(i)].Waves().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Progress, TombWindow,
                         ::testing::Values(WindowCase{"None", 0, 1, 5}, WindowCase{"Ten", 10, 9, 5},
                                           WindowCase{"TwentyNine", 29, 26, 5},
                                           WindowCase{"AllThirty", 30, 26, 5}),
                         [](const auto& param) { return std::string(param.param.name); });

// With fewer than five levels the window shrinks to what exists; it is neither padded nor filled
// with repeated levels.
TEST_F(TombBattlesTest, AShortLadderShowsTheLevelsItHas) {
    TombsRemote shortLadder;
    shortLadder.useRemote = false;
    for (int level = 1; level <= 3; ++level) {
        TombDefinition t;
        t.level = level;
        t.enemies = {EnemySpawnDetailDefinition{}};
        shortLadder.data.push_back(t);
    }
    m->config.tombs = {&shortLadder};
    EXPECT_EQ(m->GetSurroundingStages(StageDifficulty::Normal, 2).size(), 3u);
}

TEST_F(TombBattlesTest, ATombIsOneWaveOfItsGroupsAtTheirBaseValues) {
    TombDefinition t;
    t.level = 40;
    for (auto [type, level, amount] :
         {std::tuple{EnemyType::Infantry, 30, 4}, std::tuple{EnemyType::Archer, 30, 2},
          std::tuple{EnemyType::Mage, 31, 1}}) {
        EnemySpawnDetailDefinition e;
        e.type = type;
        e.baseLevel = level;
        e.baseAmount = amount;
        e.levelGrowth = 50;  // not used by tombs
        // Under the rules for stages, a filter for wave 3 would leave a battle of one wave empty.
        // Finding all three groups shows that tombs ignore it.
        e.waves = {3};
        t.enemies.push_back(e);
    }
    const Tomb tomb = m->GetTombStage(t, StageDifficulty::Hard);
    ASSERT_EQ(tomb.Waves().size(), 1u);
    const auto& groups = tomb.Waves()[0].enemies;
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].amount, 4);
    EXPECT_EQ(groups[2].amount, 1);
    // The level is exactly the base level. Each group becomes one entry of the single wave, in the
    // order of the definition.
    EXPECT_EQ(groups[0].enemy->Level(), 30);
    EXPECT_EQ(groups[2].enemy->Level(), 31);
    EXPECT_EQ(tomb.Level(), 40);
}

// The joined size must equal the sum over the difficulty's assets, so entries are not merged or
// dropped on the way.
TEST_F(TombBattlesTest, ADifficultyJoinsItsAssetsLocalConfigurations) {
    size_t expected = 0;
    for (const auto* ref : m->nightmare) expected += ref->data.values.size();
    const auto merged = m->EnemyConfigsReference(StageDifficulty::Nightmare);
    EXPECT_EQ(merged->Configs().size(), expected);
    EXPECT_FALSE(merged->useRemote);
    // 9 matches no difficulty. The fallback is compared with Normal by the number of
    // configurations only.
    EXPECT_EQ(m->EnemyConfigsReference(static_cast<StageDifficulty>(9))->Configs().size(),
              m->EnemyConfigsReference(StageDifficulty::Normal)->Configs().size())
        << "another value reads as Normal";
}

// The tokens are followed through the whole sequence: none, so the battle is refused; 2 added; 1
// left after entering; 0 after the first retry; still 0 after the second. The context is what the
// battle reads, so it must hold the tomb, faction, waves and environment after entry.
TEST_F(TombBattlesTest, EnteringTakesATokenAndHandsTheTombToTheBattle) {
    Start();
    ASSERT_NE(m->context, nullptr) << "assets/Managers/TombsManager.json";
    // The argument is a zero-based index, so 4 gives the tomb of level 5.
    const Tomb tomb = m->GetTombStage(4);
    m->EnterTomb(tomb);
    EXPECT_NE(m->context->Tomb().Level(), 5) << "no token, no battle";
    InventoryManager::AddCurrency(CurrencyType::TombsToken, 2);
    // Chosen before entering, because the context is expected to carry the faction once the tomb
    // has been entered.
    m->Faction(RaceType::Ethereal);
    m->EnterTomb(tomb);
    EXPECT_EQ(TombsManager::Tokens(), 1);
    EXPECT_EQ(m->context->Tomb().Level(), 5);
    EXPECT_EQ(m->context->Faction(), RaceType::Ethereal);
    EXPECT_EQ(m->context->Waves().size(), 1u);
    EXPECT_EQ(m->context->BattleEnvironment(), m->Settings().environment);
    TombsManager::Retry();  // the same tomb for the last token
    EXPECT_EQ(TombsManager::Tokens(), 0);
    TombsManager::Retry();  // none left: back, and nothing spent
    EXPECT_EQ(TombsManager::Tokens(), 0);
}

TEST_F(TombBattlesTest, AWaitingRewardLeadsTheSceneBackIntoTheTombs) {
    for (bool waiting : {false, true}) {
        // Both branches name the vector type because a bare braced list cannot be an operand of
        // the conditional operator.
        m->save.justCleared = waiting ? std::vector<int32_t>{3} : std::vector<int32_t>{};
        engine::SceneObject& on = engine::Scenes::Active()->CreateObject("TombsButton");
        engine::SceneObject& off = engine::Scenes::Active()->CreateObject("Idle");
        // The two objects start as they should look when nothing waits, one hidden and one shown.
        // Without a waiting reward both must stay that way, and with one both must flip.
        on.SetActive(false);
        auto& reEnter =
            engine::Scenes::Active()->CreateObject("ReEnter").AddComponent<TombsReEnter>();
        reEnter.activate = {&on};
        reEnter.deactivate = {&off};
        // The lists are filled in before this frame, which is when the component gets to act on
        // them.
        RunFrames(1);
        EXPECT_EQ(on.activeSelf(), waiting);
        EXPECT_EQ(off.activeSelf(), !waiting);
    }
}

// A reward can end in three ways: paid and removed, kept waiting without a warning, or removed
// unpaid with a warning. The last two fields have defaults so that only the rows about the
// inventory need to give them.
struct PayCase {
    const char* name;
    RewardType type;
    ItemType itemType;
    bool idle;     // an idle manager exists
    bool paid;     // paid now
    bool waiting;  // still in justCleared afterwards
    bool warned;
    CurrencyType currency = CurrencyType::Nether;
    bool inventory = true;  // the inventory is ready
};
void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }
class TombPayment : public TombBattlesTest, public ::testing::WithParamInterface<PayCase> {};

// Level 6 is the only waiting entry, so PendingRewards tells directly whether it was kept. The
// payment has to be settled before the entry is removed, otherwise a reward that cannot be paid
// yet would be lost.
TEST_P(TombPayment, IsWorkedOutBeforeTheLevelIsCollected) {
    const PayCase& c = GetParam();
    if (c.inventory) Start();
    if (c.idle) engine::Scenes::Active()->CreateObject("Idle").AddComponent<IdleManager>();
    // Gives the components created above frames to start in before a payment is tried.
    RunFrames(2);
    m->save.justCleared = {6};
    RewardConfig reward;
    reward.type = c.type;
    reward.itemType = c.itemType;
    reward.currencyType = c.currency;
    reward.amount = 3;
    EXPECT_EQ(TombsManager::CollectReward(6, reward), c.paid);
    EXPECT_EQ(TombsManager::PendingRewards(), c.waiting);
    EXPECT_EQ(Logged("Couldn't collect reward from tomb 6"), c.warned);
    if (c.paid) {
        // The first payment removed the level from the waiting list, so a second call for the same
        // tomb finds nothing to pay.
        EXPECT_FALSE(TombsManager::CollectReward(6, reward)) << "paid once";
    }
}

// A missing manager or inventory may be there later, so those rewards stay in the list without a
// warning. A reward with no type, or a skin, can never be paid and is dropped with one. The last
// two rows differ only in currency: Dust needs the inventory, while Nether is paid without it.
INSTANTIATE_TEST_SUITE_P(
    Rewards, TombPayment,
    ::testing::Values(
        PayCase{"Currency", RewardType::Currency, ItemType::Misc, true, true, false, false},
        PayCase{"CurrencyWithoutItsManager", RewardType::Currency, ItemType::Misc, false, false,
                true, false},
        PayCase{"NoType", RewardType::None, ItemType::Misc, true, false, false, true},
        PayCase{"Skin", RewardType::Item, ItemType::Skin, true, false, false, true},
        // The battle scene has a wallet but no inventory to hold the dust.
        PayCase{"ItemHeldCurrencyWithoutTheInventory", RewardType::Currency, ItemType::Misc, true,
                false, true, false, CurrencyType::Dust, false},
        PayCase{"WalletCurrencyWithoutTheInventory", RewardType::Currency, ItemType::Misc, true,
                true, false, false, CurrencyType::Nether, false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
