// Vlad's special offers: the starter window of 24 hours on network time (across month and year
// ends, and with the clock moved), the monthly packs cleared when the UTC month changes (and not
// by a clock set back), the first run, "vlad_specials" across a restart, and the views: the
// countdown, the toggle and the popup that closes once the pack is bought.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/store/Store.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/ShopItemView.h"
#include "shop/VladSpecialDailyTimeLeft.h"
#include "shop/VladSpecialOffersManager.h"
#include "shop/VladSpecialOffersPopup.h"
#include "shop/VladSpecialOffersToggle.h"
#include "tests/liveops/QuestFixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using Offers = VladSpecialOffersManager;

class SpecialOffersTest : public QuestTest {
  protected:
    // A manager started at `now`, run until ready.
    Offers& Start(DateTime now) {
        SetNow(now);
        offers = &engine::Scenes::Active()->CreateObject("Offers").AddComponent<Offers>();
        for (int i = 0; i < 10 && !Offers::IsReady(); ++i) RunFrames(1);
        EXPECT_TRUE(Offers::IsReady());
        return *offers;
    }
    // The next start: what was saved is on disk, the manager is made anew at `now`.
    Offers& Restart(DateTime now) {
        Pump();
        engine::Engine::Destroy(offers->object());
        RunFrames(1);
        Store().Load();
        return Start(now);
    }
    // Lets the tenth-frame check run.
    static void Tenth() { RunFrames(10); }
    // Whole seconds, so the frames' own time does not count.
    static int64_t Seconds(Ticks t) { return duration_cast<seconds>(t).count(); }
    static DateTime Opened(const Offers& m) { return floor<seconds>(m.StarterTime()); }
    Offers* offers = nullptr;
};

struct WindowCase {
    const char* name;
    DateTime opened;
    DateTime now;
    bool offered;
    int64_t secondsLeft;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class StarterWindow : public SpecialOffersTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(StarterWindow, TheStarterPackIsOfferedForTwentyFourHoursOfNetworkTime) {
    const WindowCase& c = GetParam();
    Offers& m = Start(c.opened);
    EXPECT_EQ(Opened(m), c.opened) << "the window opens at the first start";
    // To the tick, as the frames of the start-up took a little time.
    m.data->StarterTime = {DateTimeManager::ToTicks(c.opened), platform::DateTime::Kind::Utc};
    SetNow(c.now);
    EXPECT_EQ(m.ShowStarterPack(), c.offered);
    EXPECT_EQ(m.HasDeal(), c.offered);
    EXPECT_EQ(Seconds(m.StarterPackTimeLeft()), c.secondsLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StarterWindow,
    testing::Values(
        WindowCase{"OpenedAtTenStillOfferedAtNineFiftyNineFiftyNine", Utc(2026y / June / 3, 10),
                   Utc(2026y / June / 4, 9, 59) + 59s, true, 1},
        WindowCase{"OpenedAtTenGoneAtTenNextDay", Utc(2026y / June / 3, 10),
                   Utc(2026y / June / 4, 10), false, 0},
        WindowCase{"AcrossTheMonthEnd", Utc(2026y / January / 31, 12),
                   Utc(2026y / February / 1, 11), true, 3600},
        WindowCase{"AcrossTheYearEnd", Utc(2026y / December / 31, 20),
                   Utc(2027y / January / 1, 19, 59), true, 60},
        WindowCase{"NetworkTimeMovedOnTwoDays", Utc(2026y / June / 3, 10),
                   Utc(2026y / June / 5, 10), false, 0},
        // The window still ends 24 hours after it opened: a clock set back cannot stretch it.
        WindowCase{"NetworkTimeMovedBackBeforeTheOpening", Utc(2026y / June / 3, 10),
                   Utc(2026y / June / 3, 9), true, 25 * 3600}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SpecialOffersTest, ABoughtStarterPackIsGoneForGoodAndOnlyAResetOpensTheWindowAgain) {
    Offers& m = Start(Utc(2026y / June / 3, 10));
    m.PurchasedStarterPack();
    EXPECT_FALSE(m.ShowStarterPack());
    EXPECT_TRUE(m.StarterPackBought());
    Offers& again = Restart(Utc(2026y / June / 3, 11));
    EXPECT_FALSE(again.ShowStarterPack()) << "bought, within the window";
    EXPECT_EQ(Opened(again), Utc(2026y / June / 3, 10)) << "the opening is kept";

    again.ResetStarterPacks();
    Offers& reopened = Restart(Utc(2026y / August / 9, 8));
    EXPECT_EQ(Opened(reopened), Utc(2026y / August / 9, 8));
    EXPECT_TRUE(reopened.ShowStarterPack());
}

TEST_F(SpecialOffersTest, AnExpiredWindowStaysClosedAfterARestart) {
    Start(Utc(2026y / June / 3, 10));
    Offers& again = Restart(Utc(2026y / June / 4, 10, 1));
    EXPECT_FALSE(again.ShowStarterPack());
    EXPECT_FALSE(again.StarterPackBought());
    EXPECT_EQ(again.StarterPackTimeLeft(), Ticks{0});
}

TEST_F(SpecialOffersTest, TheFirstRunClearsTheMonthlyFlagsAndSetsTheNextFirstOfMonthReset) {
    // A record whose monthly reset was never applied, with a flag left over.
    VladSpecialOffersSaveFile stale;
    stale.LuxuryPackBought = true;
    stale.ExtravagantChestBought = true;
    DataManager::Enqueue(Offers::StaticKey, platform::Object(stale));
    Pump();
    Store().Load();
    Offers& m = Start(Utc(2026y / June / 3, 10));
    EXPECT_FALSE(Offers::LuxuryPackBought());
    EXPECT_FALSE(Offers::ExtravagantChestBought());
    EXPECT_EQ(m.ResetTime(), Utc(2026y / July / 1, 4));
    EXPECT_EQ(Opened(m), Utc(2026y / June / 3, 10));
}

TEST_F(SpecialOffersTest, WithoutAReadyManagerNothingCountsAsBoughtOrOffered) {
    EXPECT_FALSE(Offers::LuxuryPackBought());
    EXPECT_FALSE(Offers::SelectionChestBought());
    EXPECT_FALSE(Offers::ExtravagantChestBought());
    EXPECT_FALSE(Offers::StarterPackOffered());
}

struct MonthCase {
    const char* name;
    DateTime bought;
    // Each time the clock is set to, and whether the pack then still counts as bought.
    std::vector<std::pair<DateTime, bool>> then;
};
void PrintTo(const MonthCase& c, std::ostream* os) { *os << c.name; }

class MonthlyPacks : public SpecialOffersTest, public testing::WithParamInterface<MonthCase> {};

TEST_P(MonthlyPacks, EachPackSellsOncePerUtcMonth) {
    const MonthCase& c = GetParam();
    Offers& m = Start(c.bought);
    m.PurchasedLuxuryPack();
    m.PurchasedSelectionChest();
    m.PurchasedExtravagantChest();
    for (const auto& [when, bought] : c.then) {
        SetNow(when);
        Tenth();
        const std::string at = std::to_string(DateTimeManager::ToTicks(when));
        EXPECT_EQ(Offers::LuxuryPackBought(), bought) << at;
        EXPECT_EQ(Offers::SelectionChestBought(), bought) << at;
        EXPECT_EQ(Offers::ExtravagantChestBought(), bought) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonthlyPacks,
    testing::Values(MonthCase{"BoughtOnJanuaryThirtyFirstAvailableFromFebruaryFirstMidnight",
                              Utc(2026y / January / 31, 23),
                              {{Utc(2026y / January / 31, 23, 59), true},
                               {Utc(2026y / February / 1, 0), false}}},
                    MonthCase{"AcrossTheYearEnd",
                              Utc(2026y / December / 31, 22),
                              {{Utc(2026y / December / 31, 23, 59), true},
                               {Utc(2027y / January / 1, 0), false}}},
                    MonthCase{"AllMonthLong",
                              Utc(2026y / June / 1, 1),
                              {{Utc(2026y / June / 15, 12), true},
                               {Utc(2026y / June / 30, 23, 59), true},
                               {Utc(2026y / July / 1, 0), false}}},
                    // Network time set back a month must not sell this month's packs again.
                    MonthCase{"NetworkTimeMovedBackAMonth",
                              Utc(2026y / February / 10, 12),
                              {{Utc(2026y / January / 20, 12), true},
                               {Utc(2026y / February / 28, 23), true},
                               {Utc(2026y / March / 1, 0), false}}},
                    MonthCase{"NetworkTimeMovedOnAYear",
                              Utc(2026y / March / 5, 12),
                              {{Utc(2027y / March / 5, 12), false}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SpecialOffersTest, TheMonthsFlagsSurviveARestartWithinTheMonth) {
    Offers& m = Start(Utc(2026y / June / 3, 10));
    m.PurchasedSelectionChest();
    Restart(Utc(2026y / June / 20, 10));
    EXPECT_TRUE(Offers::SelectionChestBought());
    EXPECT_FALSE(Offers::LuxuryPackBought());
    Restart(Utc(2026y / July / 2, 10));
    EXPECT_FALSE(Offers::SelectionChestBought());
}

TEST_F(SpecialOffersTest, ResettingTheMonthlyPacksClearsThemAndTheirResetTime) {
    Offers& m = Start(Utc(2026y / June / 3, 10));
    m.PurchasedLuxuryPack();
    m.ResetMonthlyPacks();
    EXPECT_FALSE(Offers::LuxuryPackBought());
    EXPECT_EQ(m.data->ResetTime, platform::DateTime::Min());
    Tenth();
    EXPECT_EQ(m.ResetTime(), Utc(2026y / July / 1, 4)) << "the next check applies the month again";
}

// Store purchases report to the offers by the tags of the entry and its parent.
struct TagCase {
    const char* name;
    const char* product;
    const char* entryTag;
    const char* parentTag;
    // Starter, Luxury, Selection, Extravagant.
    std::array<bool, 4> bought;
};
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class PurchaseTags : public SpecialOffersTest, public testing::WithParamInterface<TagCase> {};

TEST_P(PurchaseTags, AStorePurchaseMarksThePackItsTagsName) {
    const TagCase& c = GetParam();
    StartIdle();
    Offers& m = Start(Utc(2026y / June / 3, 10));
    engine::SceneObject& parent = engine::Scenes::Active()->CreateObject("Place");
    parent.tag = c.parentTag;
    engine::SceneObject& o = parent.CreateChild("Entry");
    o.tag = c.entryTag;
    o.SetActive(false);
    o.AddComponent<engine::ui::Button>();
    o.AddComponent<platform::StorePurchaseButton>().productId =
        std::string("com.quillmoss.duskbinder.") + c.product;
    ShopItemView& entry = o.AddComponent<ShopItemView>();
    entry.Blocked = true;  // no celebration: this screen has none
    o.SetActive(true);
    RunFrames(1);
    entry.PressedButton();
    RunFrames(1);
    ASSERT_NE(platform::Store::Instance().OpenPurchase(), nullptr);
    platform::Store::Instance().Answer(platform::StoreAnswer::Buy);
    RunFrames(3);
    EXPECT_TRUE(platform::Store::Instance().Pending().empty()) << "paid and finished";
    const std::array<bool, 4> bought{m.StarterPackBought(), Offers::LuxuryPackBought(),
                                     Offers::SelectionChestBought(),
                                     Offers::ExtravagantChestBought()};
    EXPECT_EQ(bought, c.bought);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseTags,
    testing::Values(
        TagCase{"StarterPackOnTheEntry",
                "starter_pack",
                "Starter Pack",
                "",
                {true, false, false, false}},
        TagCase{"StarterPackTagOnTheParentIsNotIt",
                "starter_pack",
                "",
                "Starter Pack",
                {false, false, false, false}},
        TagCase{"LuxuryPack", "luxury_pack", "", "Luxury Pack", {false, true, false, false}},
        TagCase{"SelectionChest",
                "selection_chest",
                "",
                "Selection Chest",
                {false, false, true, false}},
        // Sold for money like the others, so its month is recorded as theirs is.
        TagCase{"ExtravagantChest",
                "extravagant_chest",
                "",
                "Extravagant Chest",
                {false, false, false, true}},
        TagCase{"Untagged", "luxury_pack", "", "", {false, false, false, false}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SpecialOffersTest, AnExtravagantChestBoughtWithCurrencyIsThisMonths) {
    StartIdle();
    Start(Utc(2026y / June / 3, 10));
    engine::SceneObject& parent = engine::Scenes::Active()->CreateObject("Place");
    parent.tag = "Extravagant Chest";
    ShopItemView& entry = parent.CreateChild("Entry").AddComponent<ShopItemView>();
    entry.PayWithCurrency = true;
    entry.Price = 0;
    RunFrames(1);
    entry.PressedButton();
    EXPECT_TRUE(Offers::ExtravagantChestBought());
}

// The views on one screen: the deal object the manager shows, the popup, its toggle and the
// countdown.
class SpecialOffersViews : public SpecialOffersTest {
  protected:
    void SetUp() override {
        SpecialOffersTest::SetUp();
        engine::Scene& scene = *engine::Scenes::Active();
        deal = &scene.CreateObject("Deal");
        popupObject = &scene.CreateObject("Popup");
        popupObject->SetActive(false);
        popupObject->AddComponent<VladSpecialOffersPopup>();
        engine::SceneObject& toggleObject = scene.CreateObject("Toggle");
        button = &toggleObject.AddComponent<engine::ui::Button>();
        button->onClick.AddLambda([this] { ++strayClicks; });
        toggleObject.AddComponent<VladSpecialOffersToggle>();
        engine::SceneObject& timeObject = scene.CreateObject("TimeLeft");
        timeLeft = &timeObject.AddComponent<engine::ui::Label>();
        timeLeft->text = "designed";
        timeObject.AddComponent<VladSpecialDailyTimeLeft>();
        RunFrames(1);
    }
    Offers& StartWithDeal(DateTime now) {
        SetNow(now);
        offers = &engine::Scenes::Active()->CreateObject("Offers").AddComponent<Offers>();
        offers->showIfHasDeal.emplace_back(deal);
        for (int i = 0; i < 10 && !Offers::IsReady(); ++i) RunFrames(1);
        return *offers;
    }
    engine::SceneObject* deal = nullptr;
    engine::SceneObject* popupObject = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Label* timeLeft = nullptr;
    int strayClicks = 0;
};

TEST_F(SpecialOffersViews, BeforeTheOffersAreReadyTheCountdownKeepsItsTextAndThePopupStaysShut) {
    RunFrames(3);
    EXPECT_EQ(timeLeft->text, "designed");
    button->onClick.Raise();
    RunFrames(1);
    EXPECT_FALSE(popupObject->activeSelf()) << "nothing on offer yet: the popup hides itself";
    EXPECT_EQ(strayClicks, 0) << "the toggle's click is its own";
}

TEST_F(SpecialOffersViews, TheToggleOpensAndClosesThePopupAndTheCountdownRunsToTheOffersEnd) {
    StartWithDeal(Utc(2026y / June / 3, 10));
    EXPECT_TRUE(deal->activeSelf());
    button->onClick.Raise();
    RunFrames(1);
    EXPECT_TRUE(popupObject->activeSelf());
    EXPECT_EQ(VladSpecialOffersPopup::Instance(),
              popupObject->GetComponent<VladSpecialOffersPopup>());
    SetNow(Utc(2026y / June / 3, 12, 29) + 30s);
    RunFrames(1);
    EXPECT_EQ(timeLeft->text, "21h 30m 30s") << "three parts, to 24 hours after the opening";
    SetNow(Utc(2026y / June / 1, 10));
    button->onClick.Raise();
    RunFrames(1);
    EXPECT_FALSE(popupObject->activeSelf());
}

TEST_F(SpecialOffersViews, BuyingTheStarterPackClosesThePopupNextFrameAndHidesTheDealAtTheTenth) {
    Offers& m = StartWithDeal(Utc(2026y / June / 3, 10));
    button->onClick.Raise();
    RunFrames(1);
    ASSERT_TRUE(popupObject->activeSelf());
    m.PurchasedStarterPack();
    RunFrames(1);
    EXPECT_FALSE(popupObject->activeSelf());
    RunFrames(10);
    EXPECT_FALSE(deal->activeSelf());
}

TEST_F(SpecialOffersViews, TheDealHidesWhenTheWindowEnds) {
    StartWithDeal(Utc(2026y / June / 3, 10));
    SetNow(Utc(2026y / June / 4, 10));
    Tenth();
    EXPECT_FALSE(deal->activeSelf());
    EXPECT_EQ(timeLeft->text, "0m 0s");
}

}  // namespace
}  // namespace dusk::test
