// The analytics hub: forwarding in subscription order, lifetime gains, the unique purchase, the
// free gift, the ten-minute currency report, loading a damaged record and the quit report.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "online/AnalyticsManager.h"
#include "tests/core/SaveStoreTest.h"
#include "tests/support/RecordingAnalytics.h"

namespace dusk::test {
namespace {

using idle_analytics::AnalyticsSaveFile;
using Strings = std::vector<std::string>;

// Runs the hub's static calls on an empty scene and compares what a recording back end took down
// with what they should have forwarded. Start works in a fixed order: the old recorder goes, the
// saves load, the scene is replaced, then the hub and a new recorder come up. Restart first pumps
// the queued saves out, so state that survives it has been through the file. The parameterised
// classes reuse the same fixture for gains and for stored totals.
class AnalyticsHubTest : public SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        Start();
    }
    // A hub on a fresh scene with a recorder subscribed, as after a start of the game.
    void Start() {
        // The old recorder goes before anything else: assigning over it further down would build
        // the new one while the old one still existed.
        analytics.reset();
        Store().Load();
        LoadEmptyScene();
        hub = &RecordingAnalytics::StartHub();
        analytics = std::make_unique<RecordingAnalytics>();
    }
    void Restart() {
        // Without this, changes still in the save queue would not reach the file, and the flag and
        // counts checked after a restart would be gone.
        Pump();
        analytics.reset();
        SaveStoreTest::Restart();
        Start();
    }
    static platform::StoreProduct Product(const std::string& id) {
        platform::StoreProduct p;
        p.id = id;
        p.type = platform::ProductType::NonConsumable;
        p.price = platform::Decimal::Parse("4.99");
        p.isoCurrency = "EUR";
        return p;
    }

    // Set anew by each Start, so a pointer copied before a Restart must not be used after it.
    AnalyticsManager* hub = nullptr;
    std::unique_ptr<RecordingAnalytics> analytics;
};

TEST_F(AnalyticsHubTest, ForwardsToEveryBackEndOnceInSubscriptionOrder) {
    std::vector<std::string> order;
    // Only Event is overridden; the other calls keep the base class's bodies. The list is shared,
    // so it shows the order across both objects.
    struct Named : idle_analytics::IAnalyticsManager {
        std::vector<std::string>* order;
        std::string name;
        void Event(const std::string& e) override { order->push_back(name + ":" + e); }
    };
    Named a, b;
    a.order = b.order = &order;
    a.name = "a";
    b.name = "b";
    // b goes in before a, so the expected order cannot come from sorting by name.
    AnalyticsManager::Subscribe(&b);
    AnalyticsManager::Subscribe(&a);
    AnalyticsManager::Subscribe(&b);  // a second subscription keeps one entry
    AnalyticsManager::Event("tombs_remove_ads");
    EXPECT_EQ(order, (Strings{"b:tombs_remove_ads", "a:tombs_remove_ads"}));
    // One removal is enough for b although it was subscribed twice. Both are locals and have to be
    // off the list before they go out of scope.
    AnalyticsManager::UnSubscribe(&b);
    AnalyticsManager::UnSubscribe(&a);
    AnalyticsManager::Event("after");
    EXPECT_EQ(order.size(), 2u);
    // The fixture's recorder stayed subscribed throughout, so it holds both events.
    EXPECT_EQ(analytics->Args("Event"), (Strings{"tombs_remove_ads", "after"}));
}

// A pointer to the static gain call and one to the member it adds to let a single test body serve
// all three currencies.
struct GainCase {
    std::string name;
    void (*gain)(double);
    double AnalyticsManager::*total;
    double amount;
    double expected;  // the total from 7
    bool saves;
};
void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsGainTest : public AnalyticsHubTest,
                          public ::testing::WithParamInterface<GainCase> {};

TEST_P(AnalyticsGainTest, OnlyGainsAddUpAndEachQueuesTheSave) {
    const GainCase& c = GetParam();
    // Starting from 7 tells the outcomes apart: taking 5 would leave 2 and a reset would leave 0,
    // while a refused loss leaves 7.
    hub->*c.total = 7;
    DataManager::DiscardQueue();
    c.gain(c.amount);
    EXPECT_DOUBLE_EQ(hub->*c.total, c.expected);
    EXPECT_EQ(DataManager::Queue().contains("analytics.save"), c.saves);
    EXPECT_TRUE(analytics->calls.empty()) << "gains forward nothing";
}

// Zero sits on the gain side of the limit: the total stays 7 but the save is queued, while -5 and
// -0.5 change nothing and queue nothing.
INSTANTIATE_TEST_SUITE_P(Gains, AnalyticsGainTest,
                         ::testing::Values(GainCase{"SoulsTaken", &AnalyticsManager::GainedSouls,
                                                    &AnalyticsManager::totalSouls, -5, 7, false},
                                           GainCase{"SoulsZero", &AnalyticsManager::GainedSouls,
                                                    &AnalyticsManager::totalSouls, 0, 7, true},
                                           GainCase{"Blood", &AnalyticsManager::GainedBlood,
                                                    &AnalyticsManager::totalBlood, 2.5, 9.5, true},
                                           GainCase{"NetherTaken", &AnalyticsManager::GainedNether,
                                                    &AnalyticsManager::totalNether, -0.5, 7, false},
                                           GainCase{"Nether", &AnalyticsManager::GainedNether,
                                                    &AnalyticsManager::totalNether, 1e12, 1e12 + 7,
                                                    true}),
                         [](const auto& p) { return p.param.name; });

// The first purchase forwards UniquePurchase ahead of its own event and sets the paying flag; the
// second finds the flag set and forwards one event.
TEST_F(AnalyticsHubTest, TheFirstMoneyPurchaseIsUniqueOnceInTheSavesLife) {
    AnalyticsManager::ShopItemBoughtWithMoney(Product("remove_ads"));
    AnalyticsManager::ShopItemBoughtWithMoney(Product("blood_pack"));
    EXPECT_EQ(analytics->Names(),
              (Strings{"UniquePurchase", "ShopItemBoughtWithMoney", "ShopItemBoughtWithMoney"}));
    EXPECT_TRUE(AnalyticsManager::PayingCustomer());
    Restart();
    EXPECT_TRUE(AnalyticsManager::PayingCustomer()) << "the flag is saved";
    AnalyticsManager::ShopItemBoughtWithMoney(Product("blood_pack"));
    // Restart put in an empty recorder, so this list holds only the purchase made since.
    EXPECT_EQ(analytics->Names(), (Strings{"ShopItemBoughtWithMoney"}));
}

TEST_F(AnalyticsHubTest, AFreeGiftIsCountedAndReportedAsTheChestsAd) {
    AnalyticsManager::FreeGiftCollected();
    AnalyticsManager::FreeGiftCollected();
    EXPECT_EQ(AnalyticsManager::TotalFreeGiftsCollected(), 2);
    EXPECT_EQ(analytics->Args("FinishedRewardedAd"),
              (Strings{"Chest Gift (FREE)", "Chest Gift (FREE)"}));
    // Restart's steps are written out here because the checks need the moment before Start, when
    // there is no hub.
    Pump();
    analytics.reset();
    SaveStoreTest::Restart();
    EXPECT_EQ(AnalyticsManager::TotalFreeGiftsCollected(), 0) << "no hub";
    AnalyticsManager::FreeGiftCollected();  // nothing to count on, and no crash
    Start();
    // Still 2, not 3: the call made without a hub left no trace.
    EXPECT_EQ(AnalyticsManager::TotalFreeGiftsCollected(), 2) << "kept across the restart";
}

TEST_F(AnalyticsHubTest, CurrenciesAreReportedEveryTenMinutesWithoutCurrentAmountsBeforeTheWallet) {
    hub->totalBlood = 40;
    hub->totalNether = 3;
    // 599 * 4 frames of 0.25 make 599 seconds. The 2 seconds after them pass the 600 mark, and the
    // 600 after that end at 1201, past the second report at 1200.
    RunFrames(599 * 4, 0.25);  // a frame never counts more than a third of a second
    EXPECT_TRUE(analytics->calls.empty()) << "not at start";
    DataManager::DiscardQueue();
    RunFrames(2 * 4, 0.25);
    EXPECT_EQ(analytics->Names(), (Strings{"TotalCurrency", "TotalCurrency", "TotalCurrency",
                                           "SpentCurrency", "SpentCurrency", "SpentCurrency"}));
    EXPECT_EQ(analytics->Args("TotalCurrency"), (Strings{"Blood,40", "Nether,3", "Souls,0"}));
    // Spent is the lifetime total less what is held, so 40 blood earned with 0 held reads as 40
    // spent.
    EXPECT_EQ(analytics->Args("SpentCurrency"), (Strings{"Blood,40", "Nether,3", "Souls,0"}))
        << "holdings read as 0 without the wallet";
    EXPECT_TRUE(DataManager::Queue().contains("analytics.save"));
    RunFrames(600 * 4, 0.25);
    EXPECT_EQ(analytics->calls.size(), 12u) << "and again ten minutes later";
}

struct LoadCase {
    std::string name;
    double stored;
    double loaded;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class AnalyticsLoadTest : public AnalyticsHubTest,
                          public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AnalyticsLoadTest, StoredTotalsLoadAsNonNegativeNumbers) {
    auto record = std::make_shared<AnalyticsSaveFile>();
    // All three totals get the same bad value, so a check left out for one currency would show.
    record->TotalBlood = record->TotalNether = record->TotalSouls = GetParam().stored;
    record->TotalFreeGiftsCollected = 3;
    record->PayingCustomer = true;
    // Queued under the hub's own key: Restart writes the record out and the new hub loads it.
    DataManager::Enqueue("analytics.save", platform::Object(record));
    Restart();
    EXPECT_DOUBLE_EQ(AnalyticsManager::TotalBlood(), GetParam().loaded);
    EXPECT_DOUBLE_EQ(AnalyticsManager::TotalNether(), GetParam().loaded);
    EXPECT_DOUBLE_EQ(AnalyticsManager::TotalSouls(), GetParam().loaded);
    // A bad total costs only itself; the gift count and the paying flag beside it are kept.
    EXPECT_EQ(AnalyticsManager::TotalFreeGiftsCollected(), 3);
    EXPECT_TRUE(AnalyticsManager::PayingCustomer());
}

// Not-a-number needs its own case: it compares false with every number, so a plain test for less
// than zero would let it pass.
INSTANTIATE_TEST_SUITE_P(Totals, AnalyticsLoadTest,
                         ::testing::Values(LoadCase{"Negative", -20, 0},
                                           LoadCase{"NotANumber",
                                                    std::numeric_limits<double>::quiet_NaN(), 0},
                                           LoadCase{"Kept", 12.25, 12.25}),
                         [](const auto& p) { return p.param.name; });

TEST_F(AnalyticsHubTest, QuittingReportsAFailedSaveOnlyWithSavesPending) {
    DataManager::DiscardQueue();
    hub->OnQuit();
    EXPECT_TRUE(analytics->calls.empty());
    // The gain forwards nothing but queues the save, and that pending save turns the next quit
    // into a SaveFailed report.
    AnalyticsManager::GainedBlood(1);
    hub->OnQuit();
    EXPECT_EQ(analytics->Names(), (Strings{"SaveFailed"}));
}

}  // namespace
}  // namespace dusk::test
