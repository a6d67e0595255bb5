// The necromancer's upgrade panel: any minion's cards serve its steps, the rank-up waits until
// every requirement is covered, takes the picked cards and keeps the necromancer's level, and the
// last rank shows no step.
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/units/RankModifiersReference.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/ArmoryNecromancerView.h"
#include "inventory/FodderMinionCardButton.h"
#include "inventory/MinionFodderPopupView.h"
#include "inventory/NecromancerUpgradeConfigReference.h"
#include "inventory/UpgradeMinionCardButton.h"
#include "inventory/UpgradeNecromancerResultView.h"
#include "tests/ui/ArmoryFixture.h"

namespace dusk::test {
namespace {

// Rank 1 asks three cards of rank 2 "of the same minion" (any minion for the necromancer).
constexpr const char* kNecromancerSteps = R"({"useRemote": false, "data": {
  "baseLevelUpgradeCost": 100, "levelUpgradeCostGrowth": 1, "maxLevel": [10, 20, 30],
  "levelGateCost": [5, 6, 7],
  "rankUpRequirements": [{"data": [{"Type": 1, "Rank": 2, "Amount": 3}]},
    {"data": [{"Type": 0, "Rank": 2, "Amount": 1}]}, {"data": [{"Type": 0, "Rank": 3, "Amount": 1}]},
    {"data": [{"Type": 0, "Rank": 4, "Amount": 1}]}, {"data": [{"Type": 0, "Rank": 5, "Amount": 1}]}]}})";

// Puts the necromancer at rank 1, level 4 in its panel, with the small upgrade table above in
// place of the authored one, so the costs and card counts in the tests can be read off that table.
class NecromancerTest : public ArmoryTest {
  protected:
    void SetUp() override {
        // The base builds the screens and the inventory first; every pointer used below comes from
        // them.
        ArmoryTest::SetUp();
        // The necromancer's rarity (Common) reaches rank 6 here.
        auto& table = engine::Resources::Load<RankModifiersReference>("battle/RankModifiers");
        // The table's value is edited as a copy, then written back both as the local value and as
        // the remote data, so the cap of 6 holds whichever of the two is read.
        RankModifiers value = table.Value();
        value.maxRanks.push_back({ItemRarity::Common, 6});
        table.SetValue(value);
        table.remoteData = value;
        steps.Bind(kNecromancerSteps);
        necro = armory->NecromancerView.get();
        // The table and the card database are set before the view is activated and given its item,
        // so its first requirement is built from them.
        necro->necromancerUpgrade = &steps;
        necro->database = assets.cards.get();
        necro->object().SetActive(true);
        necromancer = inventory->necromancerBag->GetItem("battle-necromancer");
        necromancer->Level = 4;
        necro->SetData(necromancer);
        RunFrames(1);
    }
    // Rank 1 has a single requirement entry, so exactly one card is expected; any other count
    // throws, which fails the test instead of reading a wrong or absent card.
    UpgradeMinionCardButton& Requirement() {
        auto cards = necro->Requirements->GetComponentsInChildren<UpgradeMinionCardButton>();
        if (cards.size() != 1) throw std::runtime_error("one requirement card expected");
        return *cards[0];
    }

    // The view is given this member's address, so it lives in the fixture and not in SetUp.
    NecromancerUpgradeConfigReference steps;
    ArmoryNecromancerView* necro = nullptr;
    std::shared_ptr<Item> necromancer;
};

TEST_F(NecromancerTest, AnyMinionsCardsOfTheRankCoverAStepOnlyWhenEnough) {
    UpgradeMinionCardButton& requirement = Requirement();
    EXPECT_EQ(requirement.Slot->Item->Index, 0) << "the generic card: any minion";
    EXPECT_EQ(requirement.Slot->Amount, 3);
    EXPECT_TRUE(requirement.IsNecromancer);
    // Adding to this bag stands for the player's pick. AddCard has put the same item in the cards
    // bag as well, and it stays there until the rank-up spends it.
    BagObject& fodder = *necro->fodderBag;
    for (const char* name : {"Ghost", "Wraith"}) fodder.AddItem(AddCard(name, 2, 30), 1, false);
    fodder.AddItem(AddCard("Zombie", 1, 30), 1, false);  // of another rank
    RunFrames(2);
    EXPECT_FALSE(necro->RankUp->interactable) << "two of three";
    EXPECT_EQ(view->FodderBag()->Count(), 0) << "nothing is picked for the player";
    // The handler is called directly, past the disabled button, so it has to refuse an uncovered
    // step by itself.
    necro->PressedRankUp();
    EXPECT_EQ(necromancer->Rank, 1);

    // The third card of rank 2 completes the step. Its level of 50 is far above the necromancer's
    // 4, so a level carried over would show below.
    fodder.AddItem(AddCard("Drinker", 2, 50), 1, false);
    RunFrames(2);
    EXPECT_TRUE(requirement.IsMaxed());
    EXPECT_TRUE(necro->RankUp->interactable);
    const int before = inventory->cardsBag->Count();
    // Count gives the number of times the event is raised while the lambda runs.
    const int raised =
        Count(EventManager::NECROMANCER_RANK_INCREASED, [&] { necro->PressedRankUp(); });
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(necromancer->Rank, 2);
    EXPECT_EQ(necromancer->Level, 4) << "no level comes over from the fodder";
    // Four cards go although the step asks for three: the picked Zombie of rank 1 counts for
    // nothing but is spent with the rest.
    EXPECT_EQ(inventory->cardsBag->Count(), before - 4) << "every picked card is taken";
    EXPECT_EQ(fodder.Count(), 0);
}

TEST_F(NecromancerTest, PickedCardsThatLeftTheBagRaiseNothing) {
    BagObject& fodder = *necro->fodderBag;
    std::vector<std::shared_ptr<Item>> picked;
    for (const char* name : {"Ghost", "Wraith", "Drinker"}) {
        picked.push_back(AddCard(name, 2, 1));
        fodder.AddItem(picked.back(), 1, false);
    }
    RunFrames(2);
    // The card leaves after the panel has seen all three, and no frame runs before the press, so
    // the handler must check the bag at that moment. The two other cards must survive: a refused
    // rank-up takes no part of its price.
    inventory->cardsBag->RemoveItem(picked.back(), 1, true);
    necro->PressedRankUp();
    EXPECT_EQ(necromancer->Rank, 1);
    EXPECT_TRUE(inventory->cardsBag->ContainsItem(*picked[0]));
    EXPECT_TRUE(inventory->cardsBag->ContainsItem(*picked[1]));
}

TEST_F(NecromancerTest, ALevelUpItsBalanceNoLongerCoversTakesNothing) {
    // A level costs 100 in the test table, so 99 is one short.
    SetNether(99);
    RunFrames(1);
    EXPECT_FALSE(necro->LevelUp->interactable);
    necro->PressedLevelUp();
    EXPECT_EQ(necromancer->Level, 4);
    SetNether(100);
    // No frame runs after the balance changes, so the press goes by the current balance and not by
    // the button's last state. The 100 is spent to exactly 0.
    armory->PressedLevelUpNecromancer();
    EXPECT_EQ(necromancer->Level, 5);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 0);
}

TEST_F(NecromancerTest, AtTheLastRankNoStepIsShown) {
    // The cap is read from the necromancer's own data, so the test holds if the rank table
    // changes.
    necromancer->Rank = necro->Necromancer()->maxRank;
    necromancer->Level = 30;
    necro->SetData(necromancer);
    RunFrames(2);
    EXPECT_TRUE(necro->Requirements->GetComponentsInChildren<UpgradeMinionCardButton>().empty());
    EXPECT_FALSE(necro->RankUp->object().activeSelf());
    EXPECT_TRUE(necro->RankMax->object().activeSelf());
}

TEST_F(NecromancerTest, TheResultShowsTheNextRanksPips) {
    // Rank 5 still has a next step because SetUp raised the cap to 6.
    necromancer->Rank = 5;
    necro->SetData(necromancer);
    RunFrames(2);
    auto* result = necro->Result->GetComponentInChildren<UpgradeNecromancerResultView>();
    ASSERT_NE(result, nullptr);
    const engine::SceneObject& ranks = *result->Ranks;
    EXPECT_FALSE(ranks.child(0).activeSelf());
    ASSERT_TRUE(ranks.child(1).activeSelf()) << "rank 6: the second row";
    EXPECT_TRUE(ranks.child(1).child(0).activeSelf());
    // Rank 6 lights one pip of the second row, with the first row hidden, so the second pip must
    // be off.
    EXPECT_FALSE(ranks.child(1).child(1).activeSelf());
    // A search from the back limited to position 0 matches only a leading plus sign.
    EXPECT_EQ(result->Power->text.rfind("+", 0), 0u) << result->Power->text;
}

// The fodder popup's strip shows the cards picked so far; a tap on one gives it back.
TEST_F(NecromancerTest, PickedCardsShowInTheFodderPopupsStripAndATapGivesOneBack) {
    Requirement().PressedButton();
    MinionFodderPopupView& popup = *armory->MinionFodderPopupView;
    ASSERT_TRUE(popup.object().activeInTree());
    engine::SceneObject* strip = popup.object().Find("Chosen");
    ASSERT_NE(strip, nullptr);
    auto ghost = AddCard("Ghost", 2, 30);
    // The pick goes straight into the fodder bag, and the strip has to pick it up from there
    // within the next frames.
    necro->fodderBag->AddItem(ghost, 1, false);
    RunFrames(3);
    // Passing false leaves inactive tiles out, here and in the last check, so only tiles the
    // player can see are counted.
    auto tiles = strip->GetComponentsInChildren<FodderMinionCardButton>(false);
    ASSERT_EQ(tiles.size(), 1u);
    ASSERT_NE(tiles.front()->Slot, nullptr);
    EXPECT_EQ(tiles.front()->Slot->Item, ghost);
    ASSERT_NE(tiles.front()->Selected, nullptr);
    EXPECT_TRUE(tiles.front()->Selected->activeSelf()) << "a picked card is marked";
    tiles.front()->PressedButton();
    EXPECT_FALSE(necro->fodderBag->ContainsItem(*ghost));
    EXPECT_TRUE(inventory->cardsBag->ContainsItem(*ghost)) << "given back, not spent";
    RunFrames(3);
    EXPECT_TRUE(strip->GetComponentsInChildren<FodderMinionCardButton>(false).empty());
}

}  // namespace
}  // namespace dusk::test
