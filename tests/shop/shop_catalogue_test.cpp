// The shop's fixed entries: one record each, what each contains, and the section headers that
// count down to their section's next change.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/BloodShopButton.h"
#include "shop/BundleLabels.h"
#include "shop/FirstPurchaseView.h"
#include "shop/NonConsumableShopItem.h"
#include "shop/RestoreManager.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopItemView.h"
#include "shop/ShopView.h"
#include "shop/VladSpecialOffersManager.h"
#include "tests/liveops/QuestFixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

// Checks catalogue records, countdown headers and shop buttons, with tables of cases where one
// rule has many inputs and single tests where state changes over frames. The catalogue checks need
// no scene. The header and button checks create objects in the active scene, run frames and then
// read a label, a flag or an object's visibility. A case's name labels its test, and for the
// catalogue it is also the lookup key.
struct EntryCase {
    const char* name;
    ShopItem expected;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }
class CatalogueEntry : public testing::TestWithParam<EntryCase> {};

// Compares the four item slots and the premium currency with the table. Soft currency and boosts
// are compared with zero instead, so the table's values for those two are not read, and neither is
// the expected record's own name.
TEST_P(CatalogueEntry, StatesWhatTheEntryContains) {
    const ShopItem& want = GetParam().expected;
    const ShopItem* got = ShopCatalogue::Find(GetParam().name);
    // Stops the test here for an unknown name, as the lines below dereference the pointer.
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->HeadItem, want.HeadItem);
    EXPECT_EQ(got->BodyItem, want.BodyItem);
    EXPECT_EQ(got->StaffItem, want.StaffItem);
    EXPECT_EQ(got->OffHandItem, want.OffHandItem);
    EXPECT_EQ(got->SoftCurrency, 0);
    EXPECT_EQ(got->PremiumCurrency, want.PremiumCurrency);
    EXPECT_EQ(got->Boosts, 0);
}

// The four numbers after the name are hood, robe, staff and off-hand tiers, so T5StaffShopItem
// sets just the third of them. The lambda at the end turns the case name into the test's suffix,
// which GoogleTest requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Entries, CatalogueEntry,
    testing::Values(EntryCase{"T2BundleShopItem", {"", 2, 2, 2, 2, 0, 100, 0}},
                    // More blood than the next tier's bundle, as sold.
                    EntryCase{"T7BundleShopItem", {"", 7, 7, 7, 7, 0, 7750, 0}},
                    EntryCase{"T8BundleShopItem", {"", 8, 8, 8, 8, 0, 5000, 0}},
                    EntryCase{"T10BundleShopItem", {"", 10, 10, 10, 10, 0, 15000, 0}},
                    EntryCase{"DailyGiftShopItem", {"", 0, 0, 0, 0, 0, 10, 0}},
                    EntryCase{"T1BloodShopItem", {"", 0, 0, 0, 0, 0, 80, 0}},
                    EntryCase{"T6BloodShopItem", {"", 0, 0, 0, 0, 0, 14000, 0}},
                    EntryCase{"T2HoodShopItem", {"", 2, 0, 0, 0, 0, 0, 0}},
                    EntryCase{"T10RobeShopItem", {"", 0, 10, 0, 0, 0, 0, 0}},
                    EntryCase{"T5StaffShopItem", {"", 0, 0, 5, 0, 0, 0, 0}},
                    EntryCase{"T9OffHandShopItem", {"", 0, 0, 0, 9, 0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Catalogue, HoldsFiftyTwoEntriesWithDistinctNamesAndNoOutsiders) {
    const auto& all = ShopCatalogue::Entries();
    EXPECT_EQ(all.size(), 52u);
    // Comparing addresses is what proves the names distinct: if two entries shared a name, Find
    // could return only one of them for it, and the other would fail here.
    for (const ShopItem& e : all) EXPECT_EQ(ShopCatalogue::Find(e.Name), &e) << e.Name;
    // One tier below the lowest hood and one above the highest bundle in the table: a near miss
    // must give null, not the closest entry.
    EXPECT_EQ(ShopCatalogue::Find("T1HoodShopItem"), nullptr);
    EXPECT_EQ(ShopCatalogue::Find("T11BundleShopItem"), nullptr);
}

// A header as the shop builds it: the term's text without its time, then the countdown.
template <class T>
engine::ui::Label& Header(const char* built) {
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Header");
    engine::ui::Label& label = o.AddComponent<engine::ui::Label>();
    // Set before the view is added, so the label already holds its text whenever the view first
    // looks at it.
    label.text = built;
    o.AddComponent<T>();
    return label;
}

// The make pointer holds an instance of Header, which lets one test body serve the three label
// types in the table.
struct HeaderCase {
    const char* name;
    engine::ui::Label& (*make)(const char* built);
    DateTime now;
    const char* shown;
};
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
class HeaderCountdown : public QuestTest, public testing::WithParamInterface<HeaderCase> {};

// The two largest parts are shown and the rest is dropped. From 10 March 01:40:30 to 04:00 on the
// 11th is 26 h 19 min 30 s, shown as "1d 2h". From 23:29:30 it is 4 h 30 min 30 s, shown as "4h
// 30m". The label starts as "as built", which appears in no expected text, so a pass also proves
// that the old text was replaced.
TEST_P(HeaderCountdown, ShowsAtMostTwoPartsOfTheTimeToItsReset) {
    const HeaderCase& c = GetParam();
    // Comes before the header is made, so its first frame already counts from the case's time.
    SetNow(c.now);
    engine::ui::Label& label = c.make("as built");
    RunFrames(1);
    EXPECT_EQ(label.text, c.shown);
}

// Each "now" is half a minute past the minute, so the frames' own time changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Resets, HeaderCountdown,
    testing::Values(
        // The next daily reset is 04:00 UTC of the next day.
        HeaderCase{"DailyTwentySixHoursAhead", Header<DailyBundlesLabel>,
                   Utc(2026y / March / 10, 1, 40) + 30s, "Daily Deals 1d 2h"},
        HeaderCase{"DailyLateInTheDay", Header<DailyBundlesLabel>,
                   Utc(2026y / March / 10, 23, 29) + 30s, "Daily Deals 4h 30m"},
        HeaderCase{"DailyAcrossAMonthEnd", Header<DailyBundlesLabel>,
                   Utc(2026y / March / 31, 22, 9) + 30s, "Daily Deals 5h 50m"},
        // The week turns on Monday 04:00 UTC: 3 days 5 hours 20 minutes shows days and hours.
        HeaderCase{"WeeklyDaysAndHoursOnly", Header<ValueBundlesLabel>,
                   Utc(2026y / March / 12, 22, 39) + 30s, "Weekend Packs 3d 5h"},
        HeaderCase{"WeeklyFromTuesday", Header<ValueBundlesLabel>,
                   Utc(2026y / March / 10, 9, 59) + 30s, "Weekend Packs 5d 18h"},
        // The month turns on the first at 04:00 UTC.
        HeaderCase{"MonthlyOnTheLastEvening", Header<MonthlyBundlesLabel>,
                   Utc(2026y / March / 31, 22, 29) + 30s, "Monthly 5h 30m"},
        HeaderCase{"MonthlyAcrossAYearEnd", Header<MonthlyBundlesLabel>,
                   Utc(2026y / December / 31, 19, 29) + 30s, "Monthly 8h 30m"},
        HeaderCase{"MonthlyEndOfFebruary", Header<MonthlyBundlesLabel>,
                   Utc(2026y / February / 27, 2, 59) + 30s, "Monthly 2d 1h"}),
    [](const auto& p) { return std::string(p.param.name); });

// No time service at all: the clock is never ready.
class HeaderBeforeTheClock : public EconomyTest {};

TEST_F(HeaderBeforeTheClock, KeepsTheTextItWasBuiltWith) {
    // The two preconditions cover different headers: the starter header waits for the offers
    // manager, the other three for the clock. Were either ready, a kept text would prove nothing.
    ASSERT_FALSE(DateTimeManager::IsReady());
    ASSERT_FALSE(VladSpecialOffersManager::IsReady());
    engine::ui::Label& daily = Header<DailyBundlesLabel>("Daily Deals");
    engine::ui::Label& weekly = Header<ValueBundlesLabel>("Weekend Packs");
    engine::ui::Label& monthly = Header<MonthlyBundlesLabel>("Monthly");
    engine::ui::Label& starter = Header<StarterBundlesLabel>("Starter Pack");
    RunFrames(3);
    EXPECT_EQ(daily.text, "Daily Deals");
    EXPECT_EQ(weekly.text, "Weekend Packs");
    EXPECT_EQ(monthly.text, "Monthly");
    EXPECT_EQ(starter.text, "Starter Pack");
}

class ShopButtonsTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        StartIdle();
        // The starter offer test uses this same moment as the offer's start, so its countdown can
        // be worked out by hand.
        SetNow(Utc(2026y / June / 3, 10));
    }
};

// The same label is read before and after the manager appears, so the view has to keep checking
// for it rather than look once when it starts.
TEST_F(ShopButtonsTest, StarterHeaderCountsDownTheOfferOnceTheOffersAreReady) {
    engine::ui::Label& label = Header<StarterBundlesLabel>("Starter Pack");
    RunFrames(2);
    EXPECT_EQ(label.text, "Starter Pack") << "no offers yet";
    auto& offers =
        engine::Scenes::Active()->CreateObject("Offers").AddComponent<VladSpecialOffersManager>();
    // Waits at most ten frames, so a manager that never becomes ready fails the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 10 && !VladSpecialOffersManager::IsReady(); ++i) RunFrames(1);
    ASSERT_TRUE(VladSpecialOffersManager::IsReady());
    offers.data->StarterTime = {DateTimeManager::ToTicks(Utc(2026y / June / 3, 10)),
                                platform::DateTime::Kind::Utc};
    // 1 h 29 min 30 s after the start, with 22 h 30 min 30 s left of 24 hours; the odd half minute
    // is dropped and keeps the result steady while a frame runs.
    SetNow(Utc(2026y / June / 3, 11, 29) + 30s);
    RunFrames(1);
    EXPECT_EQ(label.text, "Starter Pack 22h 30m");
}

// The last flag is the expected result: true just when the first two are both false.
struct BloodCase {
    const char* name;
    bool restoring;
    bool background;
    bool interactable;
};
void PrintTo(const BloodCase& c, std::ostream* os) { *os << c.name; }
class BloodButton : public ShopButtonsTest, public testing::WithParamInterface<BloodCase> {};

TEST_P(BloodButton, TakesTapsOnlyWithoutARestoreOrItsBackground) {
    const BloodCase& c = GetParam();
    engine::SceneObject& restoreObject = engine::Scenes::Active()->CreateObject("Restore");
    // Large against the few frames run here, so the restore is ended by Deactivate below and not
    // by its own timeout.
    restoreObject.AddComponent<RestoreManager>().Timeout = 1000;
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("BloodPack");
    engine::ui::Button& button = o.AddComponent<engine::ui::Button>();
    engine::SceneObject& background = o.CreateChild("Background");
    background.SetActive(c.background);
    // Assigned before the first frame runs, since the button's state depends on whether this
    // object is active.
    o.AddComponent<BloodShopButton>().Background = &background;
    if (c.restoring) RestoreManager::Activate();
    RunFrames(1);
    EXPECT_EQ(button.interactable, c.interactable);
    // Both conditions are read every frame, so the button comes back.
    RestoreManager::Deactivate();
    background.SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(button.interactable);
}

INSTANTIATE_TEST_SUITE_P(States, BloodButton,
                         testing::Values(BloodCase{"Idle", false, false, true},
                                         BloodCase{"Restoring", true, false, false},
                                         BloodCase{"BackgroundOn", false, true, false},
                                         BloodCase{"Both", true, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShopButtonsTest, FirstPurchaseBadgeGoesInTheFrameAfterTheFirstBloodPurchase) {
    engine::SceneObject& shopObject = engine::Scenes::Active()->CreateObject("Shop");
    shopObject.AddComponent<ShopView>();
    engine::SceneObject& blood = shopObject.CreateChild("BloodBadge");
    blood.AddComponent<FirstPurchaseView>().Type = CurrencyType::Blood;
    engine::SceneObject& nether = shopObject.CreateChild("NetherBadge");
    nether.AddComponent<FirstPurchaseView>().Type = CurrencyType::Nether;
    // Runs before any purchase, so the assertion below shows that the badge stays visible on its
    // own and is not hidden merely by starting up.
    RunFrames(2);
    ASSERT_TRUE(blood.activeSelf());
    // A static call with no reference to either badge: they learn of the purchase from the shop's
    // state, and the test allows them one frame to do so.
    ShopView::FirstPurchase(CurrencyType::Blood);
    RunFrames(1);
    EXPECT_FALSE(blood.activeSelf());
    EXPECT_TRUE(nether.activeSelf()) << "each badge follows its own currency";
}

TEST_F(ShopButtonsTest, AnOwnedOneTimeProductsButtonIsSwitchedOff) {
    engine::SceneObject& shopObject = engine::Scenes::Active()->CreateObject("Shop");
    ShopView& shop = shopObject.AddComponent<ShopView>();
    auto tile = [&](const char* product) -> ShopItemView& {
        engine::SceneObject& o = shopObject.CreateChild(product);
        // Inactive until its four components are in place, so they start together. The view's
        // Button is not assigned here; the view has to find it on this object.
        o.SetActive(false);
        o.AddComponent<engine::ui::Button>();
        o.AddComponent<platform::StorePurchaseButton>().productId =
            std::string("com.quillmoss.duskbinder.") + product;
        ShopItemView& view = o.AddComponent<ShopItemView>();
        view.Blocked = true;
        o.AddComponent<NonConsumableShopItem>();
        o.SetActive(true);
        return view;
    };
    ShopItemView& owned = tile("remove_ads");
    ShopItemView& other = tile("blood_rite");
    RunFrames(1);
    ASSERT_TRUE(owned.Button->enabled());
    // Puts the id straight into the shop's set, without a purchase. Taking it from ProductID()
    // makes the key match what the tile itself reports.
    shop.nonConsumablesBought.insert(owned.ProductID());
    RunFrames(1);
    EXPECT_FALSE(owned.Button->enabled());
    // The second tile shares the shop and differs in its product, so this catches a check that
    // asks whether anything was bought rather than this product.
    EXPECT_TRUE(other.Button->enabled());
}

}  // namespace
}  // namespace dusk::test
