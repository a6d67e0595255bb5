// The shop's state: deals drawn by weight, their expiry at 04:00 UTC, the refresh costs, the
// countdown, the weekend value packs on the shifted clock, and "shop.save" across a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/settings/SettingsManager.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/ShopSaveFile.h"
#include "shop/ShopView.h"
#include "tests/liveops/QuestFixture.h"
#include "tests/support/LocalAds.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using Pool = ShopView::ShopDeal::ShopPool;

// Checks the shop's rules first through static calls with fixed inputs, then a live ShopView whose
// clock, ad settings and blood balance the tests change. MakeShop builds that shop with one slot
// of two offers made by this helper, draws its deals and reads its values. The tests then ask for
// refreshes or move the time, and read the refresh count, the drawn pools, the balance and the
// button's text. The last test replaces the shop with a second one that has to recover its state
// from the save store.
Pool Offer(const std::string& title, float rate) {
    Pool p;
    p.Title = title;
    p.Rate = rate;
    p.Price = 100;
    p.Content.type = RewardType::Currency;
    p.Content.currencyType = CurrencyType::Nether;
    p.Content.amount = 1000;
    return p;
}

TEST(ShopRules, WeightsOneThreeAndZeroDrawAQuarterThreeQuartersAndNever) {
    const std::vector<Pool> pool{Offer("a", 1), Offer("b", 3), Offer("c", 0)};
    // A fixed seed makes the counts repeatable. With 8000 draws the standard deviation of a
    // quarter share is about 0.005, so the tolerance of 0.02 is roughly four of them.
    engine::Random::Seed(11);
    int counts[3] = {};
    constexpr int kDraws = 8000;
    // The upper bound is the sum of the weights, 1 + 3 + 0. Points up to 1 belong to "a" and the
    // rest up to 4 to "b", which leaves no width for "c".
    for (int i = 0; i < kDraws; ++i)
        ++counts[ShopView::DrawIndex(pool, engine::Random::Range(0.f, 4.f))];
    EXPECT_NEAR(counts[0] / double(kDraws), 0.25, 0.02);
    EXPECT_NEAR(counts[1] / double(kDraws), 0.75, 0.02);
    EXPECT_EQ(counts[2], 0);
    // A weightless entry at the front is drawn only at exactly 0.
    const std::vector<Pool> front{Offer("zero", 0), Offer("one", 1)};
    // An entry is drawn when the running sum of weights reaches the point. The sums here are 0 and
    // 1, so 0 stops at the first entry, while 0.0001 and 1 stop at the second.
    EXPECT_EQ(ShopView::DrawIndex(front, 0.f), 0);
    EXPECT_EQ(ShopView::DrawIndex(front, 0.0001f), 1);
    EXPECT_EQ(ShopView::DrawIndex(front, 1.f), 1);
    // An empty pool gives -1, so a caller must check the result before using it as an index.
    EXPECT_EQ(ShopView::DrawIndex({}, 0.f), -1);
}

struct ExpiryCase {
    const char* name;
    DateTime drawn;
    DateTime expires;
};
void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }
class ShopExpiry : public testing::TestWithParam<ExpiryCase> {};

// The expiry falls on the next calendar day even when 04:00 of the same day is still ahead: deals
// drawn on 10 March at 02:00 last 26 hours, not two.
TEST_P(ShopExpiry, DealsExpireAtFourOClockUtcOfTheNextDay) {
    EXPECT_EQ(ShopView::ResetDateFor(GetParam().drawn), GetParam().expires);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, ShopExpiry,
    testing::Values(
        ExpiryCase{"At0200After26Hours", Utc(2026y / March / 10, 2), Utc(2026y / March / 11, 4)},
        ExpiryCase{"At0500After23Hours", Utc(2026y / March / 10, 5), Utc(2026y / March / 11, 4)},
        ExpiryCase{"AcrossAMonthEnd", Utc(2026y / January / 31, 22), Utc(2026y / February / 1, 4)},
        ExpiryCase{"AcrossALeapDay", Utc(2028y / February / 28, 3), Utc(2028y / February / 29, 4)},
        ExpiryCase{"AcrossAYearEnd", Utc(2026y / December / 31, 23, 59),
                   Utc(2027y / January / 1, 4)}),
    [](const auto& p) { return std::string(p.param.name); });

// The type minutes::rep is only an integer type here; the value counts seconds.
struct CountdownCase {
    const char* name;
    minutes::rep leftSeconds;
    std::pair<int, int> shown;
};
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }
class ShopCountdown : public testing::TestWithParam<CountdownCase> {};

// 5 h 10 min 30 s shows as 5 and 11, and 20 seconds as 0 and 1, so time left never reads as zero
// minutes. 5 h 59 min 30 s would round up to 60; it stays at 59 and does not carry into the hour.
TEST_P(ShopCountdown, MinutesRoundUpButNeverShowSixty) {
    const DateTime now = Utc(2026y / May / 4, 22);
    EXPECT_EQ(ShopView::CountdownParts(now, now + seconds(GetParam().leftSeconds)),
              GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, ShopCountdown,
    testing::Values(CountdownCase{"FiveFiftyNineThirty", 5 * 3600 + 59 * 60 + 30, {5, 59}},
                    CountdownCase{"FiveTenThirty", 5 * 3600 + 10 * 60 + 30, {5, 11}},
                    CountdownCase{"UnderAMinute", 20, {0, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

struct ValueDayCase {
    const char* name;
    DateTime utc;
    bool shown;
};
void PrintTo(const ValueDayCase& c, std::ostream* os) { *os << c.name; }
class ShopValueDays : public testing::TestWithParam<ValueDayCase> {};

TEST_P(ShopValueDays, ValuePacksRunFromFridayFourOClockToMondayFourOClockUtc) {
    // Taking off four hours moves the 04:00 change to midnight, so the rule can go by the day of
    // the week. Monday 03:59 becomes Sunday 23:59 and still counts; Monday 04:00 becomes Monday
    // 00:00 and does not.
    EXPECT_EQ(ShopView::ValueDay(GetParam().utc - hours(4)), GetParam().shown);
}

// 2027-01-01 is a Friday.
INSTANTIATE_TEST_SUITE_P(
    Times, ShopValueDays,
    testing::Values(ValueDayCase{"FridayBeforeFour", Utc(2027y / January / 1, 3, 59), false},
                    ValueDayCase{"FridayAtFour", Utc(2027y / January / 1, 4), true},
                    ValueDayCase{"Sunday", Utc(2027y / January / 3, 23), true},
                    ValueDayCase{"MondayBeforeFour", Utc(2027y / January / 4, 3, 59), true},
                    ValueDayCase{"MondayAtFour", Utc(2027y / January / 4, 4), false},
                    ValueDayCase{"Thursday", Utc(2026y / December / 31, 12), false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ShopRules, WhenEveryValuePackIsExcludedTheExclusionsEmptyAndAllAreOffered) {
    std::vector<int32_t> excluded{1};
    // Returns indexes, not packs: excluding 1 out of three leaves 0 and 2.
    EXPECT_EQ(ShopView::OfferedValuePacks(3, excluded), (std::vector<int>{0, 2}));
    excluded = {0, 1, 2};
    EXPECT_EQ(ShopView::OfferedValuePacks(3, excluded), (std::vector<int>{0, 1, 2}));
    // The list is passed by reference and emptied by the call, so the caller's own exclusions
    // start afresh.
    EXPECT_TRUE(excluded.empty());
}

class ShopViewTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        // These settings are static and would carry over between tests, so they are cleared both
        // here and in TearDown.
        SettingsManager::SetRemoveAds(false);
        SettingsManager::SetAdsDisabled(false);
        StartIdle();
        // A Wednesday, outside the days of the value packs, with the next deal change at 04:00 on
        // 4 June.
        SetNow(Utc(2026y / June / 3, 10));
    }
    void TearDown() override {
        SettingsManager::SetRemoveAds(false);
        SettingsManager::SetAdsDisabled(false);
        QuestTest::TearDown();
    }
    ShopView& MakeShop(int refreshLimit) {
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Shop");
        // Inactive until the slot, the button and the label are assigned, so the view does not
        // start with them unset.
        o.SetActive(false);
        ShopView& shop = o.AddComponent<ShopView>();
        ShopView::ShopDeal slot;
        slot.Name = "Nether";
        slot.Pool = {Offer("Small", 1), Offer("Big", 3)};
        shop.ShopDeals = {slot};
        shop.DealsContent = &o.CreateChild("Deals");
        shop.DailyDealsRefreshBtn = &o.CreateChild("Refresh").AddComponent<engine::ui::Button>();
        shop.DailyDealsRefreshText =
            &shop.DailyDealsRefreshBtn->object().AddComponent<engine::ui::Label>();
        o.SetActive(true);
        // The deals are drawn before the shop is marked as initialized and before any frame runs.
        // The single frame at the end lets the view write the button's text, which some tests read
        // at once.
        shop.InitDeals(DateTimeManager::UtcNow(), true);
        shop.Initialized = true;
        shop.ReadValues(R"({"categories":{"value":true,"deals":true},"refreshLimit":)" +
                        std::to_string(refreshLimit) + "}");
        RunFrames(1);
        return shop;
    }
};

TEST_F(ShopViewTest, DrawingTheDealsLeavesTheSharedGeneratorsSequenceAlone) {
    ShopView& shop = MakeShop(3);
    engine::Random::Seed(5);
    const float first = engine::Random::Value();
    // The same seed again: had any of the twenty draws below used the shared generator, the next
    // value would differ from the first one.
    engine::Random::Seed(5);
    for (int i = 0; i < 20; ++i) shop.InitDeals(DateTimeManager::UtcNow(), false);
    EXPECT_EQ(engine::Random::Value(), first);
}

TEST_F(ShopViewTest, RefreshesCostAnAdThenFiftyThenAHundredBloodThenStop) {
    StartAds();
    RunFrames(5);
    ShopView& shop = MakeShop(3);
    IdleManager::AddPremiumCurrency(1000, 0);
    // Read after the blood is added, so the later figures are the running cost: 50 after the
    // second refresh, 50 + 100 after the third.
    const double blood = Blood();
    EXPECT_NE(shop.DailyDealsRefreshText->text.find("icon_ad"), std::string::npos);
    shop.ResetDailyDeals();
    // The ad needs frames to finish before the refresh counts; the refreshes paid in blood below
    // are checked straight after the call.
    RunFrames(5);
    EXPECT_EQ(shop.refreshes, 1) << "paid by the ad";
    EXPECT_EQ(Blood(), blood);
    shop.ResetDailyDeals();
    EXPECT_EQ(Blood(), blood - 50);
    shop.ResetDailyDeals();
    EXPECT_EQ(Blood(), blood - 150);
    EXPECT_EQ(shop.refreshes, 3);
    // Three refreshes are used and the limit is 3, so this call must neither charge nor count.
    shop.ResetDailyDeals();
    EXPECT_EQ(Blood(), blood - 150) << "the limit is reached";
    RunFrames(1);
    EXPECT_FALSE(shop.DailyDealsRefreshBtn->interactable);
    EXPECT_EQ(shop.DailyDealsRefreshText->text.find("Refresh"), std::string::npos)
        << "the countdown shows instead";
}

TEST_F(ShopViewTest, WithAdsOffTheFirstRefreshCostsFiftyAndWithTheAdRemovalItIsFree) {
    ShopView& shop = MakeShop(3);
    IdleManager::AddPremiumCurrency(1000, 0);
    const double blood = Blood();
    // With ads off the first refresh cannot be paid by an ad, so the price starts at fifty.
    SettingsManager::SetAdsDisabled(true);
    RunFrames(1);
    EXPECT_NE(shop.DailyDealsRefreshText->text.find("50"), std::string::npos);
    shop.ResetDailyDeals();
    EXPECT_EQ(Blood(), blood - 50);

    // Back to the first refresh, so the ad removal is tested on the same step that has just cost
    // fifty. Ads are still disabled as well, which shows that the removal takes precedence.
    shop.refreshes = 0;
    SettingsManager::SetRemoveAds(true);
    RunFrames(1);
    EXPECT_EQ(shop.DailyDealsRefreshText->text, "Refresh");
    shop.ResetDailyDeals();
    EXPECT_EQ(Blood(), blood - 50) << "free";
    EXPECT_EQ(shop.refreshes, 1);
}

TEST_F(ShopViewTest, ARefreshThePlayerCannotAffordChangesNothing) {
    SettingsManager::SetAdsDisabled(true);
    ShopView& shop = MakeShop(3);
    // Brings the balance to exactly 10, below the 50 that a first refresh costs with ads off.
    IdleManager::AddPremiumCurrency(-Blood() + 10, 0);
    const auto drawn = shop.poolsAvailable;
    // It asks for the blood pack offer, which needs the home screen this test does not build.
    EXPECT_THROW(shop.ResetDailyDeals(), std::runtime_error);
    // The call ends in an exception, so these checks prove that nothing was counted, redrawn or
    // charged before it was thrown.
    EXPECT_EQ(shop.refreshes, 0);
    EXPECT_EQ(shop.poolsAvailable, drawn);
    EXPECT_EQ(Blood(), 10);
}

TEST_F(ShopViewTest, WithoutShopValuesThereAreNoRefreshes) {
    ShopView& shop = MakeShop(3);
    // MakeShop has already read a limit of 3; text that fails to parse must reset it to 0 rather
    // than leave the old values standing.
    shop.ReadValues("not json");
    EXPECT_EQ(shop.refreshLimit, 0);
    EXPECT_FALSE(shop.dealsCategory);
    // Enough blood for any refresh, so the unchanged count below is due to the limit and not to
    // the price.
    IdleManager::AddPremiumCurrency(1000, 0);
    shop.ResetDailyDeals();
    EXPECT_EQ(shop.refreshes, 0);
}

TEST_F(ShopViewTest, TheDayChangeAtFourRedrawsAndResetsTheRefreshes) {
    SettingsManager::SetAdsDisabled(true);
    ShopView& shop = MakeShop(3);
    IdleManager::AddPremiumCurrency(1000, 0);
    shop.ResetDailyDeals();
    ShopView::PurchasedDeal(1);
    ASSERT_TRUE(ShopView::DealCollected(1));
    // One minute before the change the refresh count must still stand; at 04:00 exactly the new
    // day has begun.
    SetNow(Utc(2026y / June / 4, 3, 59));
    RunFrames(1);
    EXPECT_EQ(shop.refreshes, 1);
    SetNow(Utc(2026y / June / 4, 4));
    RunFrames(1);
    EXPECT_EQ(shop.refreshes, 0);
    EXPECT_FALSE(ShopView::DealCollected(1));
    // Drawn at 04:00 on 4 June, the new deals run a full 24 hours; the boundary itself belongs to
    // the new day.
    EXPECT_EQ(shop.resetDate, Utc(2026y / June / 5, 4));
}

TEST_F(ShopViewTest, TheSaveKeepsDealsPurchasesAndBonusesAcrossARestart) {
    ShopView& shop = MakeShop(3);
    ShopView::PurchasedNonConsumable("com.quillmoss.duskbinder.remove_ads");
    ShopView::FirstPurchase(CurrencyType::Blood);
    ShopView::PurchasedDeal(1);
    const auto drawn = shop.poolsAvailable;
    const ShopSaveFile saved = shop.CreateSaveData();
    // No value pack is on offer on a Wednesday, and -1 stands for that in the save.
    EXPECT_EQ(saved.ValuePackIndex, -1);
    Pump();
    // The first shop is gone before the store is loaded, so the second cannot take its state from
    // a live object.
    engine::Engine::Destroy(shop.object());
    RunFrames(1);
    Store().Load();
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Shop again");
    // Gets no slots and no InitDeals call, so the pools and the reset date compared below must
    // come from the save.
    ShopView& again = o.AddComponent<ShopView>();
    RunFrames(1);
    EXPECT_TRUE(ShopView::HasNonConsumable("com.quillmoss.duskbinder.remove_ads"));
    EXPECT_TRUE(ShopView::HasFirstPurchase(CurrencyType::Blood));
    EXPECT_TRUE(ShopView::DealCollected(1));
    EXPECT_EQ(again.poolsAvailable, drawn);
    // Still the date set by the first shop's draw on 3 June: loading must not start a new day.
    EXPECT_EQ(again.resetDate, Utc(2026y / June / 4, 4));
}

}  // namespace
}  // namespace dusk::test
