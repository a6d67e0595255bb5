// The minion upgrade view: prices across the rank gates, the price re-check, rank-ups with the
// automatic fodder, locks, browsing, the effect rate and the bag upgrade.
#include <gtest/gtest.h>

#include <cmath>

#include "core/events/EventManager.h"
#include "core/text/NumberFilter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/CardsBagUpgradeButton.h"
#include "tests/ui/ArmoryFixture.h"
#include "ui/StyleGuide.h"

namespace dusk::test {
namespace {

// Exercises the upgrade view through its own methods and compares the cards, bags, balances and
// raised events with what a press should have changed. One parameterised test walks the price
// table around the first rank gate; the others add cards, open one in the view and press. Presses
// are often called directly, even when the button is disabled, because the methods must repeat the
// checks that the button shows. Fodder is filled in a frame after opening, so tests that need it
// run one frame first.
struct PriceCase {
    const char* name;
    int rank, level;
    double cost;  // 0: at the level cap
    CurrencyType currency;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in failures,
// instead of the bytes of the struct.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class ArmoryPrices : public ArmoryTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ArmoryPrices, TheLevelUpButtonShowsTheNextPriceOrTheCap) {
    const PriceCase& c = GetParam();
    // Both balances are far above any price in the table, so the button can be disabled here by
    // the cap alone.
    SetNether(1e9);
    IdleManager::AddAscensionCurrency(1e9, 0, false);
    auto card = AddCard("Ghost", c.rank, c.level);
    Open(card);
    const std::string text = view->LevelUpText->text;
    // An exact comparison is fine, as the table writes a literal 0 for the cap. There is no price
    // to check in that case, hence the early return.
    if (c.cost == 0) {
        EXPECT_TRUE(view->IsMaxLevel());
        EXPECT_EQ(text, "Level Max");
        EXPECT_FALSE(view->LevelUp->interactable);
        EXPECT_TRUE(view->RankUpNotification->activeSelf()) << "the badge asks for the rank-up";
        EXPECT_TRUE(view->RankUp->object().activeSelf());
        return;
    }
    EXPECT_NEAR(view->LevelUpCost(), c.cost, 1e-6);
    EXPECT_EQ(view->MinionUpgrade().LevelUpgradeCurrency(*view->Minion()), c.currency);
    // Searched for as a part of the text, because the label also carries the currency's icon.
    EXPECT_NE(text.find(NumberFilter::Format(c.cost, true)), std::string::npos) << text;
    EXPECT_NE(text.find(StyleGuide::CurrencyIconString(c.currency, 100)), std::string::npos);
    EXPECT_TRUE(view->LevelUp->interactable);
    EXPECT_FALSE(view->RankUpNotification->activeSelf());
}

// A Nether price is 100 × 1.06^(level − 1): about 159.38 at level 9 and 179.08 at level 11. Level
// 10 is the gate: at rank 1 it is the cap, at rank 2 the step costs 25 Souls, and Nether prices
// resume after it. The last argument turns the names into test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    RankGates, ArmoryPrices,
    ::testing::Values(PriceCase{"Level9", 1, 9, 100 * std::pow(1.06, 8), CurrencyType::Nether},
                      PriceCase{"Level10AtRank1", 1, 10, 0, CurrencyType::Nether},
                      PriceCase{"Level10AtRank2", 2, 10, 25, CurrencyType::Souls},
                      PriceCase{"Level11AtRank2", 2, 11, 100 * std::pow(1.06, 10),
                                CurrencyType::Nether}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ArmoryTest, ALevelUpThatTheBalanceNoLongerCoversTakesAndGrantsNothing) {
    auto card = AddCard("Ghost", 1, 1);
    // One short of the price: at level 1 it is 100 × 1.06^0 = 100.
    SetNether(99);
    Open(card);
    EXPECT_FALSE(view->LevelUp->interactable);
    EXPECT_NE(view->LevelUpText->text.find("100"), std::string::npos) << "the price still shows";
    int raised = Count(EventManager::MINION_LEVEL_INCREASED, [&] { view->PressedLevelUp(); });
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(card->Level, 1);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 99);

    // The view stays open while the balance changes, so the press has to go by the current
    // balance. Exactly 100 is enough and leaves 0.
    SetNether(100);
    raised = Count(EventManager::MINION_LEVEL_INCREASED, [&] { armory->PressedLevelUpMinion(); });
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(card->Level, 2);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 0);
}

TEST_F(ArmoryTest, ARankUpTakesTheFirstFreeCopyAndKeepsTheHigherLevel) {
    auto card = AddCard("Ghost", 1, 3);
    // The locked copy comes earlier in the bag and has a higher level than the free one. Had it
    // been taken, the card would end at level 9 instead of 8.
    auto locked = AddCard("Ghost", 1, 9, true);
    auto other = AddCard("Wraith", 1, 1);
    auto copy = AddCard("Ghost", 1, 8);
    Open(card);
    RunFrames(1);
    // The same bag is looked at again after the rank-up: it must be empty then, since the one
    // Ghost left besides the card is locked.
    BagObject& fodder = *view->FodderBag();
    ASSERT_EQ(fodder.Count(), 1);
    EXPECT_EQ(fodder.SlotList()[0]->Item, copy)
        << "never the card itself, a locked one or another minion";
    EXPECT_TRUE(view->RankUp->interactable);
    const double nether = IdleManager::SoftCurrency();
    const int raised = Count(EventManager::MINION_RANK_INCREASED, [&] { view->PressedRankUp(); });
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(card->Rank, 2);
    EXPECT_EQ(card->Level, 8) << "the fodder's higher level carries over";
    EXPECT_FALSE(inventory->cardsBag->ContainsItem(*copy));
    EXPECT_TRUE(inventory->cardsBag->ContainsItem(*locked));
    EXPECT_TRUE(inventory->cardsBag->ContainsItem(*other));
    EXPECT_GT(IdleManager::SoftCurrency(), nether) << "the fodder's levels are refunded";
    EXPECT_EQ(fodder.Count(), 0);
}

TEST_F(ArmoryTest, NoFodderForALockedCardOrWithoutACopy) {
    auto card = AddCard("Ghost", 1, 1, true);
    AddCard("Ghost", 1, 1);
    Open(card);
    RunFrames(1);
    EXPECT_FALSE(view->RankUp->interactable);
    EXPECT_EQ(view->RankUpText->text, "Locked");
    EXPECT_EQ(view->FodderBag()->Count(), 0);
    // Pressed despite the disabled button: the lock has to hold in the method too, although a free
    // copy is in the bag.
    view->PressedRankUp();
    EXPECT_EQ(card->Rank, 1);

    auto alone = AddCard("Drinker", 1, 1);
    Open(alone);
    RunFrames(1);
    EXPECT_EQ(view->FodderBag()->Count(), 0) << "a card never feeds itself";
    EXPECT_FALSE(view->RankUp->interactable);
}

TEST_F(ArmoryTest, ARankUpWhoseFodderLeftTheBagTakesAndRaisesNothing) {
    auto card = AddCard("Ghost", 1, 1);
    auto copy = AddCard("Ghost", 1, 1);
    Open(card);
    RunFrames(1);
    ASSERT_EQ(view->FodderBag()->Count(), 1);
    // No frame runs between this removal and the press, so the view's fodder bag still names a
    // copy that the cards bag no longer holds. The rank-up must notice this itself.
    inventory->cardsBag->RemoveItem(copy, 1, true);
    const int before = inventory->cardsBag->Count();
    view->PressedRankUp();
    EXPECT_EQ(card->Rank, 1);
    EXPECT_EQ(inventory->cardsBag->Count(), before);
}

TEST_F(ArmoryTest, BrowsingStopsAtTheEndsOfTheBag) {
    auto high = AddCard("Ghost", 3, 30);
    auto mid = AddCard("Wraith", 2, 20);
    auto low = AddCard("Drinker", 1, 1);
    // Browsing follows the order of the bag, and sorting puts the ranks as 3, 2, 1.
    inventory->cardsBag->SortBag();
    Open(high);
    EXPECT_FALSE(view->Previous->object().activeSelf());
    EXPECT_TRUE(view->Next->object().activeSelf());
    view->PressedNextButton();
    EXPECT_EQ(view->Item(), mid);
    view->PressedNextButton();
    EXPECT_EQ(view->Item(), low);
    EXPECT_FALSE(view->Next->object().activeSelf());
    // A press at the last card stays there and does not wrap round to the first.
    view->PressedNextButton();
    EXPECT_EQ(view->Item(), low);
    view->PressedPreviousButton();
    EXPECT_EQ(view->Item(), mid);
}

TEST_F(ArmoryTest, UpgradesWithinHalfASecondPlayOneEffect) {
    SetNether(1e6);
    auto card = AddCard("Ghost", 1, 1);
    Open(card);
    view->PressedLevelUp();
    view->PressedLevelUp();
    EXPECT_EQ(card->Level, 3);
    // Both presses raised the level, from 1 to 3: the limit applies to the effect and not to the
    // upgrade.
    EXPECT_EQ(view->effect.played, 1);
    // At 60 frames a second 31 frames last about 0.517 s, just over the limit.
    RunFrames(31);  // past 0.5 s
    view->PressedLevelUp();
    EXPECT_EQ(view->effect.played, 2);
}

TEST_F(ArmoryTest, TheBagUpgradePaysBloodOrEnlargesNothing) {
    const int size = InventoryManager::CardsBagSize();
    const int cost = InventoryManager::CardsBagUpgradeCost();
    CardsBagUpgradeButton::Upgrade();
    EXPECT_EQ(InventoryManager::CardsBagSize(), size) << "no Blood: nothing bought";
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 0);
    // The price is read from the manager, so the 5 left at the end shows that exactly this price
    // was paid.
    IdleManager::AddPremiumCurrency(cost + 5, 0);
    RunFrames(1);
    CardsBagUpgradeButton::Upgrade();
    EXPECT_GT(InventoryManager::CardsBagSize(), size);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 5);
    EXPECT_NE(panel->Find("UpgradeInventory")->GetComponent<CardsBagUpgradeButton>(), nullptr)
        << "the page's bag button is the upgrade button";
}

}  // namespace
}  // namespace dusk::test
