// The monthly offers of the shop page: a pack bought through the store turns its entry off until
// the special offers clear it at the turn of the UTC month, across month and year ends; moving
// network time back does not sell the month again; each tag keeps its own month.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/store/Store.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/MonthlyShopItem.h"
#include "shop/ShopItemView.h"
#include "shop/VladSpecialOffersManager.h"
#include "tests/liveops/QuestFixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using Offers = VladSpecialOffersManager;

// Runs the real path of a monthly pack: the shop entry, the store's purchase and the special
// offers that remember it. The tests read the outcome from the entry's button.
class MonthlyShopItemTest : public QuestTest {
  protected:
    // The clock is set before the offers object is created, so its first look at the month already
    // sees the given time. Loading may take several frames, and ten is the bound; a failed
    // assertion leaves only this function, not the test.
    void Start(DateTime now) {
        StartIdle();
        SetNow(now);
        engine::Scenes::Active()->CreateObject("Offers").AddComponent<Offers>();
        for (int i = 0; i < 10 && !Offers::IsReady(); ++i) RunFrames(1);
        ASSERT_TRUE(Offers::IsReady());
    }
    // An entry of the page's monthly section: the store entry under a root tagged with its pack.
    ShopItemView& Entry(const std::string& tag, const std::string& product) {
        engine::SceneObject& root = engine::Scenes::Active()->CreateObject(tag);
        root.tag = tag;
        engine::SceneObject& o = root.CreateChild("Entry");
        // Kept inactive until the product, the blocking flag and the tag are set, then switched on
        // and given one frame to settle.
        o.SetActive(false);
        o.AddComponent<engine::ui::Button>();
        o.AddComponent<platform::StorePurchaseButton>().productId =
            "com.quillmoss.duskbinder." + product;
        ShopItemView& view = o.AddComponent<ShopItemView>();
        view.Blocked = true;  // no celebration on this screen
        o.AddComponent<MonthlyShopItem>().Tag = tag;
        o.SetActive(true);
        RunFrames(1);
        return view;
    }
    // The press must lead to an open purchase before the store can be answered. The frames after
    // the answer let the result reach the offers and the button.
    static void Buy(ShopItemView& entry) {
        entry.PressedButton();
        RunFrames(1);
        ASSERT_NE(platform::Store::Instance().OpenPurchase(), nullptr);
        platform::Store::Instance().Answer(platform::StoreAnswer::Buy);
        RunFrames(3);
    }
    static bool On(const ShopItemView& entry) { return entry.Button->interactable; }
};

// A purchase time, a later or earlier time to look again, and whether the pack must then be on
// sale.
struct MonthCase {
    const char* name;
    DateTime bought;
    DateTime later;
    bool sellsAgain;
};
void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.name; }
class MonthlyOffer : public MonthlyShopItemTest, public testing::WithParamInterface<MonthCase> {};

// Checks the button before the purchase as well, so that a button that was off from the start
// cannot pass for a bought pack.
TEST_P(MonthlyOffer, IsSoldAgainFromTheTurnOfTheMonth) {
    const MonthCase& c = GetParam();
    Start(c.bought);
    ShopItemView& entry = Entry("Luxury Pack", "luxury_pack");
    ASSERT_TRUE(On(entry));
    Buy(entry);
    EXPECT_FALSE(On(entry)) << "bought this month";
    SetNow(c.later);
    RunFrames(10);  // the offers' monthly check
    EXPECT_EQ(On(entry), c.sellsAgain);
}

// The month is compared together with its year and only forward. From 10 March to 31 March 23:59
// the pack stays off, and at 1 April 00:00 it is back. June to May is a different month but an
// earlier one, so it stays off; June 2026 to June 2027 has the same month number and sells again.
INSTANTIATE_TEST_SUITE_P(
    Months, MonthlyOffer,
    testing::Values(
        MonthCase{"LastMinuteOfTheMonth", Utc(2026y / March / 10, 10),
                  Utc(2026y / March / 31, 23, 59), false},
        MonthCase{"FirstOfTheMonthAtMidnight", Utc(2026y / March / 10, 10),
                  Utc(2026y / April / 1, 0), true},
        MonthCase{"ShortMonth", Utc(2027y / February / 28, 23), Utc(2027y / March / 1, 0), true},
        MonthCase{"YearEnd", Utc(2026y / December / 20, 12), Utc(2027y / January / 1, 0), true},
        MonthCase{"NetworkTimeMovedBackAMonth", Utc(2026y / June / 15, 12),
                  Utc(2026y / May / 20, 12), false},
        MonthCase{"NetworkTimeMovedOnAYear", Utc(2026y / June / 15, 12), Utc(2027y / June / 15, 12),
                  true}),
    [](const auto& p) { return std::string(p.param.name); });

// Both entries are on the page before the purchase, so a mark shared between the tags would turn
// the chest off too.
TEST_F(MonthlyShopItemTest, EachTagKeepsItsOwnMonth) {
    Start(Utc(2026y / August / 5, 9));
    ShopItemView& luxury = Entry("Luxury Pack", "luxury_pack");
    ShopItemView& chest = Entry("Selection Chest", "selection_chest");
    Buy(luxury);
    EXPECT_FALSE(On(luxury));
    EXPECT_TRUE(On(chest));
    EXPECT_TRUE(MonthlyShopItem::BoughtThisMonth("Luxury Pack"));
    EXPECT_FALSE(MonthlyShopItem::BoughtThisMonth("Selection Chest"));
}

// In both halves the button is switched off by hand although nothing was bought. If the item acted
// on it, it would switch the button on again, so a button still off shows that it was left alone.
TEST_F(MonthlyShopItemTest, AnotherTagOrOffersNotReadyLeaveTheButtonAlone) {
    Start(Utc(2026y / August / 5, 9));
    // The product is that of the monthly pack and only the tag differs: the tag decides whether
    // the item takes part.
    ShopItemView& other = Entry("Value Pack", "luxury_pack");
    other.Button->interactable = false;
    RunFrames(2);
    EXPECT_FALSE(On(other)) << "not a monthly offer: unchanged";
    EXPECT_FALSE(MonthlyShopItem::BoughtThisMonth("Value Pack"));
    ShopItemView& luxury = Entry("Luxury Pack", "luxury_pack");
    engine::Engine::Destroy(Offers::Instance()->object());
    // One frame for the removal of the offers to take effect before the button is changed.
    RunFrames(1);
    luxury.Button->interactable = false;
    RunFrames(2);
    EXPECT_FALSE(On(luxury)) << "nothing known yet";
}

}  // namespace
}  // namespace dusk::test
