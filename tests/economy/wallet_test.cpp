// The wallet's add operations: what each adds, raises, reports and saves, at once and delayed,
// and the collect path that routes a collected amount through the burst.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/views/TweenExplosionController.h"
#include "engine/Time.h"
#include "liveops/ChristmasEventController.h"
#include "liveops/HalloweenEventController.h"
#include "online/AnalyticsManager.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/RecordingAnalytics.h"
#include "ui/GUIManager.h"

namespace dusk::test {
namespace {

// The analytics hub's lifetime totals.
struct Gains {
    // Starting at zero lets an empty {} in the table mean that no gain is expected; the table
    // fills the three by position.
    double nether = 0, blood = 0, souls = 0;
};

class WalletTest : public EconomyTest {};

// A balance the table reads: the three wallet objects and two item-held currencies.
double Balance(const std::string& which) {
    if (which == "nether") return IdleManager::SoftCurrency();
    if (which == "blood") return IdleManager::PremiumCurrency();
    if (which == "souls") return IdleManager::AscensionCurrency();
    if (which == "hearts") return IdleManager::ReliquaryCurrency();
    // The remaining name in the table is "dust". Anything not matched above is read from the misc
    // bag as Dust too.
    return InventoryManager::MiscBagCurrency()->Amount(CurrencyType::Dust);
}

// One row of the table. The operation receives the row's delay, so the same loop drives immediate
// and delayed adds. An empty event means that none may be raised, as with Hearts and Dust.
struct AddCase {
    std::string name;
    std::string balance;  // what the operation changes
    double start;         // that balance before
    std::function<void(float delay)> add;
    float delay;
    double expected;  // the balance afterwards
    std::optional<std::pair<std::string, double>> event;
    Gains gains;  // analytics totals afterwards
};

TEST_F(WalletTest, EachAddChangesItsBalanceRaisesReportsAndSaves) {
    // clang-format off
    const std::vector<AddCase> cases = {
        {"nether", "nether", 10, [](float d) { IdleManager::AddSoftCurrency(5.5, d); }, 0, 15.5,
         std::pair{"soft", 5.5}, {5.5, 0, 0}},
        {"nether without a delay argument", "nether", 10,
         [](float) { IdleManager::AddSoftCurrency(4); }, 0, 14, std::pair{"soft", 4.0},
         {4, 0, 0}},
        {"a charge above the balance leaves 0 and reports no gain", "nether", 10,
         [](float d) { IdleManager::AddSoftCurrency(-25, d); }, 0, 0, std::pair{"soft", -25.0},
         {}},
        {"blood", "blood", 3, [](float d) { IdleManager::AddPremiumCurrency(7, d); }, 0, 10,
         std::pair{"premium", 7.0}, {0, 7, 0}},
        {"souls, banked or not, saves too", "souls", 1,
         [](float d) { IdleManager::AddAscensionCurrency(5, d, true); }, 0, 6,
         std::pair{"ascension", 5.0}, {0, 0, 5}},
        {"hearts truncate", "hearts", 4,
         [](float d) { IdleManager::AddReliquaryCurrency(2.9, d); }, 0, 6, std::nullopt, {}},
        {"an item currency truncates toward zero", "dust", 10,
         [](float d) { IdleManager::AddCurrency(CurrencyType::Dust, -2.5, d); }, 0, 8,
         std::nullopt, {}},
        {"delayed nether", "nether", 10, [](float d) { IdleManager::AddSoftCurrency(5.5, d); },
         0.5f, 15.5, std::pair{"soft", 5.5}, {5.5, 0, 0}},
        {"delayed souls save as well", "souls", 0,
         [](float d) { IdleManager::AddAscensionCurrency(5, d, false); }, 0.5f, 5,
         std::pair{"ascension", 5.0}, {0, 0, 5}},
        {"delayed blood", "blood", 0, [](float d) { IdleManager::AddPremiumCurrency(2, d); },
         0.5f, 2, std::pair{"premium", 2.0}, {0, 2, 0}},
        {"delayed hearts round down", "hearts", 4,
         [](float d) { IdleManager::AddReliquaryCurrency(2.9, d); }, 0.5f, 6, std::nullopt, {}},
        {"a delayed item currency rounds down", "dust", 10,
         [](float d) { IdleManager::AddCurrency(CurrencyType::Dust, -2.5, d); }, 0.5f, 7,
         std::nullopt, {}},
    };
    // clang-format on
    IdleManager& m = StartIdle();
    AnalyticsManager& hub = RecordingAnalytics::StartHub();
    for (const AddCase& c : cases) {
        // Every case shares one manager and one hub, so all balances are put back before each add;
        // the three wallet objects are set directly, without going through an add.
        SCOPED_TRACE(c.name);
        // Set the starting balance and forget what that did.
        m.softCurrency->Value = c.balance == "nether" ? c.start : 0;
        m.premiumCurrency->Value = c.balance == "blood" ? c.start : 0;
        m.ascensionCurrency->Value = c.balance == "souls" ? c.start : 0;
        for (CurrencyType t : {CurrencyType::Hearts, CurrencyType::Dust}) {
            const bool target = c.balance == (t == CurrencyType::Hearts ? "hearts" : "dust");
            // The bag is corrected by the difference to what it holds: if a case left 8 Dust and
            // the next starts at 10, this adds 2; a currency that is not the target is brought to
            // 0.
            InventoryManager::AddCurrency(t, (target ? static_cast<int>(c.start) : 0) - Misc(t));
        }
        RunFrames(1);  // the misc bag's currency view answers once per frame
        // Setting up went through AddCurrency as well, so the queue and the totals are cleared and
        // the event recorder is created only now. What they show afterwards belongs to the add
        // under test.
        ClearQueue();
        hub.totalNether = hub.totalBlood = hub.totalSouls = 0;
        CurrencyEvents events;

        c.add(c.delay);
        if (c.delay > 0) {
            // One frame is far shorter than the half second of delay, so balance and save queue
            // must both be untouched here.
            RunFrames(1);
            EXPECT_DOUBLE_EQ(Balance(c.balance), c.start) << "nothing before the delay";
            EXPECT_FALSE(IdleQueued());
            // A tenth of a second past the delay, so the add is due whatever the rounding of frame
            // times.
            Age(c.delay + 0.1);
        } else {
            // Looked at before any frame runs, so the save has to be queued inside the add call
            // itself. The frame after it refreshes the bag view that Balance reads for Dust.
            EXPECT_TRUE(IdleQueued()) << "saved at once";
            RunFrames(1);
        }
        // Fractions of item currencies depend on the path. An immediate -2.5 Dust is cut to -2,
        // taking 10 to 8, while a delayed one goes down to -3 and leaves 7. For a positive 2.9
        // Hearts both ways give 2, so 4 becomes 6.
        EXPECT_DOUBLE_EQ(Balance(c.balance), c.expected);
        if (c.event) {
            ASSERT_EQ(events.raised.size(), 1u);
            // The event carries the amount asked for, not the change made: a charge of 25 against
            // a balance of 10 reports -25 although just 10 could be taken.
            EXPECT_EQ(events.raised[0], *c.event);
        } else {
            EXPECT_TRUE(events.raised.empty());
        }
        EXPECT_DOUBLE_EQ(hub.totalNether, c.gains.nether);
        EXPECT_DOUBLE_EQ(hub.totalBlood, c.gains.blood);
        EXPECT_DOUBLE_EQ(hub.totalSouls, c.gains.souls);
        EXPECT_TRUE(IdleQueued()) << "every add saves \"idle.save\"";
    }
}

// The burst pays its sprites through delayed adds, often in the wallet's first second: they are
// credited once the manager is ready, never dropped.
TEST_F(WalletTest, DelayedAddsThatEndInTheFirstSecondAreCredited) {
    // The manager starts young enough that the half-second delays run out before its game time
    // reaches 1.
    IdleManager& m = StartIdle(0.2);
    ClearQueue();
    CurrencyEvents events;
    IdleManager::AddSoftCurrency(10, 0.5f);
    IdleManager::AddCurrency(CurrencyType::Dust, 3, 0.5f);
    Age(0.6);
    // Checks the premise of the test: had the manager already passed its first second, the credits
    // below would prove nothing about it.
    EXPECT_LT(m.gameTime, 1.0f);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 10);
    EXPECT_EQ(Misc(CurrencyType::Dust), 3);
    // Two adds but one event, because the Dust goes into the inventory and raises none.
    ASSERT_EQ(events.raised.size(), 1u);
    EXPECT_EQ(events.raised[0], (std::pair<std::string, double>{"soft", 10}));
    EXPECT_TRUE(IdleQueued());
}

// An add handed over before the stored record is in lands on the loaded balance.
TEST_F(WalletTest, ADelayedAddStartedBeforeTheSaveLoadsLandsOnTheLoadedBalance) {
    auto stored = std::make_shared<IdleSaveFile>();
    stored->SoftCurrency = std::make_shared<Currency>(100);
    WriteRecord(IdleManager::StaticKey, stored);
    Start();
    // The manager is created by hand rather than through StartIdle, so that the add can be made
    // while it is not ready yet; the next check makes sure of that.
    engine::Scenes::Active()->CreateObject("IdleManager").AddComponent<IdleManager>();
    ASSERT_FALSE(IdleManager::IsReady());
    IdleManager::AddSoftCurrency(10, 0.05f);
    Age(0.5);
    ASSERT_TRUE(IdleManager::IsReady());
    // 100 from the record plus 10. An add applied before the load and then overwritten would leave
    // 100, and one applied without the record would leave 10.
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 110);
}

TEST_F(WalletTest, GameTimeCountsScaledTimeOfTheInstanceOnly) {
    EXPECT_FLOAT_EQ(IdleManager::GameTime(), 0) << "no instance";
    IdleManager& m = StartIdle(0);
    // The starting value is read, not assumed to be 0, as getting the manager up may take some
    // frames.
    const float start = IdleManager::GameTime();
    // Ten frames of 0.1 seconds pass at scale 0 and again at scale 1: the first second must add
    // nothing, the second one a full second.
    engine::Time::SetScale(0);
    RunFrames(10, 0.1);
    EXPECT_FLOAT_EQ(IdleManager::GameTime(), start) << "a paused game does not age it";
    engine::Time::SetScale(1);
    RunFrames(10, 0.1);
    EXPECT_NEAR(IdleManager::GameTime(), start + 1, 1e-3);
    EXPECT_EQ(IdleManager::GameTime(), m.gameTime);
}

TEST_F(WalletTest, WithoutAnInstanceBalancesReadZero) {
    Start();
    // Hearts are held by the inventory, so they can be given and read although no idle manager
    // exists.
    InventoryManager::AddCurrency(CurrencyType::Hearts, 30);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 0);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 0);
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency(), 0);
    EXPECT_DOUBLE_EQ(IdleManager::ReliquaryCurrency(), 30) << "Hearts live in the misc bag";
    IdleManager::FoundersReset();
    EXPECT_DOUBLE_EQ(IdleManager::ReliquaryCurrency(), 0) << "only the inventory's Hearts";

    // A caller without the game scene's manager gets an error, not a crash.
    IdleManager::AddSoftCurrency(5, 0);
    // The delay of 1 takes the delayed path, which needs a manager to wait on just as the
    // immediate add above needs one for its balance.
    IdleManager::AddCurrency(CurrencyType::Dust, 5, 1);
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Blood, 5);
    IdleManager::Convert();
    EXPECT_EQ(IdleManager::AddGenerator(GeneratorType::Zombie, nullptr, false), nullptr);
    EXPECT_TRUE(IdleManager::GeneratorsList().empty());
    // One line for each of the five calls that need a manager: the three adds, Convert and
    // AddGenerator. The count covers the whole log, so the balance reads, FoundersReset and
    // GeneratorsList must stay quiet.
    EXPECT_EQ(CountLines("without an idle manager"), 5);
}

TEST_F(WalletTest, FoundersResetKeepsOnlyBlood) {
    IdleManager& m = StartIdle();
    m.premiumCurrency->Value = 500;
    m.softCurrency->Value = 40;
    m.ascensionCurrency->Value = 12;
    // Hearts exist in two places: this wallet object and the misc bag, which is what
    // ReliquaryCurrency reads. They get different amounts and are checked separately, since
    // clearing one would not show in the other.
    m.reliquaryCurrency->Value = 3;
    InventoryManager::AddCurrency(CurrencyType::Hearts, 30);
    // Adding the Hearts may have queued a save; emptying the queue leaves the last check to the
    // reset alone.
    ClearQueue();
    IdleManager::FoundersReset();
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 500);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 0);
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency(), 0);
    EXPECT_DOUBLE_EQ(m.reliquaryCurrency->Value, 0);
    EXPECT_DOUBLE_EQ(IdleManager::ReliquaryCurrency(), 0);
    EXPECT_TRUE(IdleQueued());
}

// The single kinds that a random amount may turn into. TomesRandom itself is left out, so finding
// a currency in this list proves that it was resolved.
constexpr CurrencyType kTomes[] = {CurrencyType::TomesNecromancer, CurrencyType::TomesZombie,
                                   CurrencyType::TomesSkeletal, CurrencyType::TomesEthereal,
                                   CurrencyType::TomesVampiric};

TEST_F(WalletTest, RandomTomesAreCollectedAsSingleKindsThatAddUpToTheAmount) {
    StartIdle();
    CurrencyEvents events;
    IdleManager::AddCurrencyWithAnimation(CurrencyType::TomesRandom, 3);
    // Collecting is done by a routine of the manager, so the amounts are read after it has had
    // frames to run.
    RunFrames(2);
    int held = 0, kinds = 0;
    for (CurrencyType t : kTomes) {
        held += Misc(t);
        // Counts a kind once, however many of it are held. The split is random, 3 of one kind or 2
        // and 1 for instance, so only the total and at least one kind can be relied on.
        kinds += Misc(t) > 0;
    }
    EXPECT_EQ(held, 3);
    EXPECT_GE(kinds, 1);
    EXPECT_TRUE(events.raised.empty());
}

TEST_F(WalletTest, WithABurstTheBurstFliesTheAmountAndTheManagerGrantsNothing) {
    IdleManager& m = StartIdle();
    // Counters for the sprites to fly to; without one a sprite pays at once.
    auto& gui = engine::Scenes::Active()->CreateObject("GUI").AddComponent<GUIManager>();
    gui.NetherCurrency = &gui.object().CreateChild("Nether").CreateChild("Icon");
    gui.PagesCurrency = &gui.object().CreateChild("Pages").CreateChild("Icon");
    auto& burst = BuildCurrencyBurst(engine::Scenes::Active()->CreateObject("Burst Parent"));
    // Handing the manager a burst is what switches it from granting collected amounts itself to
    // letting the sprites carry them.
    m.tweenExplosion = &burst;
    IdleManager::AddCurrencyWithAnimation(CurrencyType::TomesRandom, 3);
    RunFrames(2);
    EXPECT_TRUE(burst.Animating);
    EXPECT_NE(std::find(std::begin(kTomes), std::end(kTomes), burst.Currency), std::end(kTomes))
        << "a single tome kind, never TomesRandom";
    // The burst shows one kind at a time, and its share of the random split can be anything from 1
    // to the full 3.
    EXPECT_GE(burst.CurrencyTotal, 1);
    EXPECT_LE(burst.CurrencyTotal, 3);
    for (CurrencyType t : kTomes) EXPECT_EQ(Misc(t), 0) << "granted as the sprites land";

    // CollectCurrency passes the kind on as given, whereas AddCurrencyWithAnimation resolves
    // TomesRandom first. The burst takes over the new kind and total even though the previous one
    // was started only frames ago.
    IdleManager::CollectCurrency(CurrencyType::TomesRandom, 3);
    RunFrames(1);
    EXPECT_EQ(burst.Currency, CurrencyType::TomesRandom) << "collecting does not split";
    EXPECT_EQ(burst.CurrencyTotal, 3);

    IdleManager::AddCurrencyWithAnimation(CurrencyType::Nether, 21);
    RunFrames(1);
    EXPECT_EQ(burst.Currency, CurrencyType::Nether);
    EXPECT_EQ(burst.CurrencyTotal, 21);
    // The 21 Nether are still in flight. A balance above 0 here would mean that the manager had
    // paid them as well, and they would count twice once the sprites land.
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 0);
}

TEST_F(WalletTest, ACollectedAmountWithoutABurstIsGrantedAtOnce) {
    // No burst is assigned in this test, so every amount below takes the path where the manager
    // grants it directly.
    StartIdle();
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Nether, 21);
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Blood, 4);
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Souls, 2.5);
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Hearts, 10);
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Dust, 3);
    // The event totals are not items: they go to their event, not the inventory.
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Pumpkins, 6);
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Cookies, 2);
    RunFrames(2);
    EXPECT_DOUBLE_EQ(HalloweenEventController::Pumpkins(), 6);
    EXPECT_DOUBLE_EQ(ChristmasEventController::Cookies(), 2);
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 21);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 4);
    // Souls keep their fraction, unlike the item currencies, which are held as whole numbers.
    EXPECT_DOUBLE_EQ(IdleManager::AscensionCurrency(), 2.5);
    EXPECT_EQ(Misc(CurrencyType::Hearts), 10);
    EXPECT_EQ(Misc(CurrencyType::Dust), 3);
}

// An inactive manager cannot run the routines that collect or wait: the amounts go in at once.
TEST_F(WalletTest, AnInactiveManagerGrantsCollectedAndDelayedAmountsAtOnce) {
    IdleManager& m = StartIdle();
    m.object().SetActive(false);
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Nether, 21);
    IdleManager::AddPremiumCurrency(4, 0.5f);
    IdleManager::AddCurrency(CurrencyType::Dust, 3, 0.5f);
    // No frame runs between the adds and these checks, so even the two amounts with a delay of
    // half a second must have been credited inside the calls.
    EXPECT_DOUBLE_EQ(IdleManager::SoftCurrency(), 21);
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), 4);
    EXPECT_EQ(Misc(CurrencyType::Dust), 3);
}

}  // namespace
}  // namespace dusk::test
