// The monthly offers of the shop page: bought once a month, the entry's button comes back at
// the next monthly reset (the first of the month, 04:00 UTC), across month and year ends, and
// moving network time back does not sell the month again.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "core/events/EventManager.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"
#include "shop/MonthlyShopItem.h"
#include "shop/ShopItemView.h"
#include "tests/liveops/QuestFixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

constexpr const char* kLuxury = "com.quillmoss.duskbinder.luxury_pack";

class MonthlyShopItemTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        platform::Preferences::DeleteAll();
    }
    engine::ui::Button& Entry(const std::string& tag, const std::string& product = kLuxury) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject(tag);
        o.SetActive(false);
        auto& button = o.AddComponent<engine::ui::Button>();
        o.AddComponent<ShopItemView>().ID = product;
        o.AddComponent<MonthlyShopItem>().Tag = tag;
        o.SetActive(true);
        RunFrames(1);
        return button;
    }
    static void Bought(const std::string& product = kLuxury) {
        platform::StoreProduct p;
        p.id = product;
        EventManager::ON_SHOP_ITEM_PURCHASED(p);
    }
};

struct MonthCase {
    const char* name;
    DateTime bought;
    DateTime later;
    bool sellsAgain;
};
void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.name; }
class MonthlyOffer : public MonthlyShopItemTest, public testing::WithParamInterface<MonthCase> {};

TEST_P(MonthlyOffer, IsSoldAgainFromTheNextMonthlyReset) {
    const MonthCase& c = GetParam();
    SetNow(c.bought);
    engine::ui::Button& button = Entry("Luxury Pack");
    ASSERT_TRUE(button.interactable);
    Bought();
    RunFrames(1);
    EXPECT_FALSE(button.interactable) << "bought this month";
    SetNow(c.later);
    RunFrames(1);
    EXPECT_EQ(button.interactable, c.sellsAgain);
}

INSTANTIATE_TEST_SUITE_P(
    Months, MonthlyOffer,
    testing::Values(MonthCase{"LastEveningOfTheMonth", Utc(2026y / March / 10, 10),
                              Utc(2026y / March / 31, 23), false},
                    MonthCase{"FirstOfTheMonthBeforeFour", Utc(2026y / March / 10, 10),
                              Utc(2026y / April / 1, 3, 59), false},
                    MonthCase{"FirstOfTheMonthAtFour", Utc(2026y / March / 10, 10),
                              Utc(2026y / April / 1, 4), true},
                    // The game's monthly reset follows the calendar month of the purchase.
                    MonthCase{"BoughtOnTheFirstBeforeFourLastsThatCalendarMonth",
                              Utc(2026y / May / 1, 2), Utc(2026y / May / 31, 23), false},
                    MonthCase{"ShortMonth", Utc(2027y / February / 28, 23),
                              Utc(2027y / March / 1, 4), true},
                    MonthCase{"YearEndBeforeFour", Utc(2026y / December / 20, 12),
                              Utc(2027y / January / 1, 3), false},
                    MonthCase{"YearEndAtFour", Utc(2026y / December / 20, 12),
                              Utc(2027y / January / 1, 4), true},
                    MonthCase{"NetworkTimeMovedBackAMonth", Utc(2026y / June / 15, 12),
                              Utc(2026y / May / 20, 12), false},
                    MonthCase{"NetworkTimeMovedOnAYear", Utc(2026y / June / 15, 12),
                              Utc(2027y / June / 15, 12), true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MonthlyShopItemTest, OnlyItsOwnProductMarksTheMonthAndEachTagKeepsItsOwn) {
    SetNow(Utc(2026y / August / 5, 9));
    engine::ui::Button& luxury = Entry("Luxury Pack");
    engine::ui::Button& chest =
        Entry("Selection Chest", "com.quillmoss.duskbinder.selection_chest");
    Bought("com.quillmoss.duskbinder.small_blod_dose");
    RunFrames(1);
    EXPECT_TRUE(luxury.interactable);
    EXPECT_TRUE(chest.interactable);
    Bought();
    RunFrames(1);
    EXPECT_FALSE(luxury.interactable);
    EXPECT_TRUE(chest.interactable);
    EXPECT_TRUE(MonthlyShopItem::BoughtThisMonth("Luxury Pack"));
    EXPECT_FALSE(MonthlyShopItem::BoughtThisMonth("Selection Chest"));
}

TEST_F(MonthlyShopItemTest, TheMonthIsOnDiskAtThePurchase) {
    SetNow(Utc(2026y / August / 5, 9));
    Entry("Extravagant Chest", "com.quillmoss.duskbinder.extravagant_chest");
    Bought("com.quillmoss.duskbinder.extravagant_chest");
    std::ifstream file(platform::Preferences::FilePath());
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    EXPECT_NE(text.find(MonthlyShopItem::PrefsKey("Extravagant Chest")), std::string::npos)
        << "written with the purchase, not at the next flush";
}

TEST_F(MonthlyShopItemTest, AnotherTagOrAnUnreadableRecordLeavesTheButtonAlone) {
    SetNow(Utc(2026y / August / 5, 9));
    engine::ui::Button& other = Entry("Value Pack");
    other.interactable = false;
    Bought();
    RunFrames(1);
    EXPECT_FALSE(other.interactable) << "not a monthly offer: unchanged";
    other.interactable = true;
    RunFrames(1);
    EXPECT_TRUE(other.interactable);
    platform::Preferences::SetString(MonthlyShopItem::PrefsKey("Luxury Pack"), "not a time");
    EXPECT_FALSE(MonthlyShopItem::BoughtThisMonth("Luxury Pack"));
    EXPECT_TRUE(Entry("Luxury Pack").interactable);
}

}  // namespace
}  // namespace dusk::test
