// Research: loading old and new saves against the remote values, the refund of every tier that
// holds a cost, and the fault cases: a record of another class, and a refund right after a
// reload, which must pay exactly the reloaded tiers once.
#include "economy/ResearchManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "economy/LevelSaveFile.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/remote/RemoteConfig.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/FixedRemoteConfig.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationPrefab.h"
#include "ui/ConfirmationView.h"

namespace dusk::test {
namespace {

// Loads research saves against fixed remote prices and follows the refund from question to payout.
// Boot installs the prices and the dialog, Load writes a save if given one and starts the wallet,
// RefundOldResearch asks, and Claim answers yes. Saved prices are mostly 1, unlike the remote
// ones, so a refund's amount tells which list it was summed from. Boot must come before Load, and
// again after a restart.
constexpr const char* kValues = R"({"Research Values": {
    "summoningStone": {"tierMax": 3, "modifier": 0.02, "upgradeCost": [50, 75, 100]},
    "handOfDidozo": {"tierMax": 2, "modifier": 1, "upgradeCost": [100, 200]},
    "walkSpeed": {"tierMax": 2, "modifier": 0.01, "upgradeCost": [20, 30]},
    "summonTime": {"tierMax": 2, "modifier": 0.01, "upgradeCost": [20, 30]},
    "eternalFocus": {"tierMax": 5, "modifier": 0.05, "upgradeCost": [10, 20, 30, 40, 50]},
    "sixthBookOfDidozo": {"tierMax": 3, "modifier": 0.05, "upgradeCost": [500, 500, 500]}}})";

// Builds a record as a save would hold it, with the prices wrapped in the JSON array type that
// ResearchModifier takes. The tier is the number of purchases made, so a refund sums that many
// prices from the front: tier 2 of {10, 20, 30} gives 30.
std::shared_ptr<ResearchModifier> Stored(int tier, int tierMax, std::vector<double> costs,
                                         const std::string& key) {
    auto list = std::make_shared<JSONArray>();
    for (double c : costs) list->m_List.push_back(std::make_shared<JSONNumber>(JSONNumber{c}));
    return std::make_shared<ResearchModifier>(tier, tierMax, 0.05, list, key);
}

class ResearchTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Boot();
    }
    // What a start of the process brings: the remote values, the research asset and the
    // question dialog.
    void Boot() {
        // The prices go in before the first use of the manager's instance, so nothing can be built
        // from other values.
        FixedRemoteConfig::Use(kValues);
        ASSERT_NE(ResearchManager::Instance(), nullptr) << "assets/Managers/ResearchManager.json";
        engine::SceneObject& canvas = engine::Scenes::Active()->CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        BuildConfirmationDialog(canvas);
    }
    // Loads the store (research with it) and the wallet.
    void Load(const std::optional<ResearchSaveFile>& save) {
        // Without a save nothing is written, and the store keeps what it has: nothing in a new
        // test, or the previous run's file after a restart.
        if (save) WriteRecord(ResearchManager::StaticKey, *save);
        StartIdle();
    }
    // Null when there is no controller or it has no view, which Asked then treats as no question.
    static ConfirmationView* Dialog() {
        ConfirmationController* c = ConfirmationController::Instance();
        return c ? c->helper.ConfirmationView.get() : nullptr;
    }
    static bool Asked() { return Dialog() && Dialog()->object().activeSelf(); }
    static void Claim() {
        ASSERT_TRUE(Asked());
        // Presses the dialog's own button, so the payout runs through the same callback as a
        // player's answer, and a frame lets it take effect.
        Dialog()->YesButton->Submit();
        RunFrames(1);
    }
    static const ResearchManager::State& S() { return ResearchManager::Current(); }
};

TEST_F(ResearchTest, WithoutASaveOnlyTheCurrentResearchesExistAndNothingIsRefunded) {
    Load(std::nullopt);
    ASSERT_NE(ResearchManager::SummoningStone(), nullptr);
    EXPECT_EQ(ResearchManager::SummoningStone()->tier, 0);
    EXPECT_EQ(ResearchManager::SummoningStone()->tierMax, 3);
    EXPECT_EQ(ResearchManager::HandOfDidozo()->UpgradeCost(), 100);
    // Retired researches stay absent without a save, which is different from being present at tier
    // 0.
    EXPECT_FALSE(S().EternalFocus);
    EXPECT_FALSE(S().CursedUndeath);
    EXPECT_FALSE(S().WalkSpeed);
    EXPECT_FALSE(S().SummonTime);
    EXPECT_EQ(ResearchManager::Total(), 0);
    ResearchManager::Instance()->RefundOldResearch();
    RunFrames(1);
    EXPECT_FALSE(Asked());
}

// One case for OldSaves: a save, the refund it should yield, and whether loading it creates the
// per-minion tables.
struct OldSave {
    const char* name;
    ResearchSaveFile save;
    double refund;
    bool perMinionTables;  // every type but None gets both per-minion records
};
// Found by gtest when it prints a parameter, so a failure shows the case's name and not a dump of
// bytes.
void PrintTo(const OldSave& c, std::ostream* os) { *os << c.name; }

class OldSaves : public ResearchTest, public ::testing::WithParamInterface<OldSave> {};

TEST_P(OldSaves, LoadAndRefund) {
    const OldSave& c = GetParam();
    Load(c.save);
    EXPECT_DOUBLE_EQ(ResearchManager::RefundCost(), c.refund);
    EXPECT_EQ(S().WalkSpeed.has_value(), c.perMinionTables);
    if (c.perMinionTables) {
        // All described types except None, so BattleNecromancer is included here, though the level
        // table leaves it out with 23.
        EXPECT_EQ(S().WalkSpeed->size(), 24u);
        EXPECT_EQ(S().SummonTime->size(), 24u);
        EXPECT_FALSE(S().WalkSpeed->contains(GeneratorType::None));
        const auto& zombie = S().WalkSpeed->find(GeneratorType::Zombie)->second;
        // Each per-minion record has the research name and the type joined by an underscore as its
        // key, while its cap of 2 comes from the shared walkSpeed entry.
        EXPECT_EQ(zombie->key, "walkSpeed_Zombie");
        EXPECT_EQ(zombie->tier, 0);
        EXPECT_EQ(zombie->tierMax, 2);
    }
}

// The book's saved prices give 10 + 20 = 30; the remote ones would give 500 + 500 = 1000.
ResearchSaveFile FocusAtZeroBookAtTwo() {
    ResearchSaveFile s;
    s.EternalFocus = Stored(0, 5, {1, 1}, "eternalFocus");
    s.SixthBookOfDidozo = Stored(2, 3, {10, 20, 30}, "sixthBookOfDidozo");
    return s;
}
// Three tiers at the saved price of 1 would refund 3, so the expected 60 can only come from the
// remote prices.
ResearchSaveFile FocusAtThree() {
    ResearchSaveFile s;
    s.EternalFocus = Stored(3, 5, {1, 1, 1}, "eternalFocus");
    return s;
}
// Its four tiers cost 400 by the saved prices, yet the expected refund is 0: this research alone
// does not make a save an old one, and kValues has no entry for it.
ResearchSaveFile CursedUndeathOnly() {
    ResearchSaveFile s;
    s.CursedUndeath = Stored(4, 5, {100, 100, 100, 100}, "cursedUndeath");
    return s;
}
// Both the cap of 9 and the prices of 1 differ from the remote values, where two tiers cost 50 +
// 75 = 125.
ResearchSaveFile CurrentOnly() {
    ResearchSaveFile s;
    s.SummoningStone = Stored(2, 9, {1, 1}, "summoningStone");
    return s;
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Research, OldSaves,
    ::testing::Values(
        // Focus at 0 ends the old-research test: the book keeps the prices it was bought at.
        OldSave{"EternalFocusAtZero", FocusAtZeroBookAtTwo(), 30, false},
        // Focus at 3 rebuilds the retired records from the remote prices.
        OldSave{"EternalFocusAtThree", FocusAtThree(), 10 + 20 + 30, true},
        OldSave{"CursedUndeathOnly", CursedUndeathOnly(), 0, false},
        // The current ones take their prices from the remote values, their tiers from the save.
        OldSave{"CurrentResearchOnly", CurrentOnly(), 50 + 75, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ResearchTest, CursedUndeathAloneAsksNothingAndKeepsItsTiers) {
    Load(CursedUndeathOnly());
    ResearchManager::Instance()->RefundOldResearch();
    RunFrames(1);
    EXPECT_FALSE(Asked());
    EXPECT_EQ(S().CursedUndeath->tier, 4);
    // Total still counts these tiers, although no refund is offered for them.
    EXPECT_EQ(ResearchManager::Total(), 4);
}

TEST_F(ResearchTest, ClaimPaysEveryTierBackOnceAndARestartAsksNoMore) {
    ResearchSaveFile save = FocusAtThree();
    // A current research joins the retired one, so the claim must pay for both: 60 for the focus
    // and 125 for the stone.
    save.SummoningStone = Stored(2, 3, {1, 1}, "summoningStone");
    Load(save);
    // The wallet need not start empty, so the payout is measured as a difference.
    const double blood = IdleManager::PremiumCurrency();
    ResearchManager::Instance()->RefundOldResearch();
    RunFrames(1);
    Claim();
    Age(3);  // the Blood lands
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency() - blood, 60 + 125);
    EXPECT_EQ(ResearchManager::Total(), 0);
    Pump();

    std::optional<ResearchSaveFile> saved =
        FileRecord<ResearchSaveFile>(ResearchManager::StaticKey);
    ASSERT_TRUE(saved && saved->EternalFocus);
    // The claim keeps the record and sets its tier to 0; it does not remove it.
    EXPECT_EQ(saved->EternalFocus->tier, 0);

    Restart();
    LoadEmptyScene();
    Boot();
    // Passing no save leaves the file from the claim in place, so this run loads what the first
    // one stored.
    Load(std::nullopt);
    EXPECT_EQ(ResearchManager::Total(), 0);
    EXPECT_EQ(ResearchManager::RefundCost(), 0);
    ResearchManager::Instance()->RefundOldResearch();
    RunFrames(1);
    EXPECT_FALSE(Asked());
}

TEST_F(ResearchTest, ARefundRightAfterAReloadPaysTheReloadedTiersOnce) {
    Load(FocusAtThree());
    // A cloud save replaces the entries: the refund that follows at once sees all of it.
    ResearchSaveFile cloud = CurrentOnly();
    DataManager::Enqueue(ResearchManager::StaticKey,
                         platform::Object(std::make_shared<ResearchSaveFile>(cloud)));
    Pump();
    // Raising the event by hand makes the listeners read the record just stored, with no full load
    // of the store.
    DataManager::OnLoad.Raise();
    // 125 is the stone alone. A merge with the earlier focus would give 185, and stale entries
    // would give 60.
    EXPECT_DOUBLE_EQ(ResearchManager::RefundCost(), 125);
    const double blood = IdleManager::PremiumCurrency();
    ResearchManager::Instance()->RefundOldResearch();
    RunFrames(1);
    Claim();
    Age(3);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency() - blood, 125);
    EXPECT_EQ(ResearchManager::SummoningStone()->tier, 0) << "no late load brings tiers back";
    EXPECT_EQ(ResearchManager::RefundCost(), 0);
}

TEST_F(ResearchTest, ARefundAnsweredAfterAReloadPaysWhatIsThenSpent) {
    Load(FocusAtThree());
    ASSERT_DOUBLE_EQ(ResearchManager::RefundCost(), 60);
    const double blood = IdleManager::PremiumCurrency();
    // The question opens while 60 is spent. The load below makes it 125, so the payout shows
    // whether the sum was taken at the question or at the answer.
    ResearchManager::Instance()->RefundOldResearch();
    RunFrames(1);
    // The load replaces the records while the question is open.
    DataManager::Enqueue(ResearchManager::StaticKey,
                         platform::Object(std::make_shared<ResearchSaveFile>(CurrentOnly())));
    Pump();
    DataManager::OnLoad.Raise();
    ASSERT_DOUBLE_EQ(ResearchManager::RefundCost(), 125);
    Claim();
    Age(3);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency() - blood, 125) << "counted at the answer";
    EXPECT_EQ(ResearchManager::RefundCost(), 0);
}

TEST_F(ResearchTest, ARecordOfAnotherClassIsLoggedAndLaterLoadListenersStillRun) {
    Load(FocusAtThree());
    // Stores a LevelSaveFile under the research key, so the record can be read but has the wrong
    // type.
    WriteRecord(ResearchManager::StaticKey, LevelSaveFile{});
    bool later = false;
    // Added after the research has loaded once. If the research's handler threw on the bad record,
    // this one might never be reached.
    auto h = DataManager::OnLoad.AddLambda([&later] { later = true; });
    Store().Load();
    DataManager::OnLoad.Remove(h);
    EXPECT_TRUE(later);
    EXPECT_EQ(CountLines("does not hold a ResearchSaveFile"), 1);
    EXPECT_EQ(S().EternalFocus->tier, 3) << "the research stays";
}

TEST_F(ResearchTest, BuyingTheLastTierRaisesThePurchaseAtTheCapAndSaves) {
    ResearchSaveFile save;
    // The saved price list is empty, so the 200 checked below must come from the remote values.
    save.HandOfDidozo = Stored(1, 2, {}, "handOfDidozo");
    Load(save);
    // Anything queued while loading is dropped, so the final check can only see the save made by
    // the purchase.
    ClearQueue();
    std::vector<int> raised;
    // Notes the tier at the moment of the event: 2 means that it was raised before the listeners
    // were told.
    auto h = EventManager::RESEARCH_PURCHASED.AddLambda(
        [&](const EventSender&, ResearchModifier& m) { raised.push_back(m.tier); });
    ResearchModifier& hand = *ResearchManager::HandOfDidozo();
    EXPECT_EQ(hand.UpgradeCost(), 200);
    hand.Upgrade(ResearchUpgradeType::HandOfDidozo);
    EventManager::RESEARCH_PURCHASED.Remove(h);
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_EQ(hand.UpgradeCost(), 0) << "past the last price";
    // Both tiers count, 100 + 200 = 300, and the modifier of 1 per tier gives 2.
    EXPECT_EQ(hand.AccumulatedCost(), 300);
    EXPECT_DOUBLE_EQ(hand.Modifier(), 2);
    EXPECT_TRUE(DataManager::Queue().contains(ResearchManager::StaticKey));
}

}  // namespace
}  // namespace dusk::test
