// The stash on network time: accrual with the cap, the maxed state, a clock that went back,
// the boost's share, the view model, collection of what was paid, and the temporary pile.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "economy/IdleManager.h"
#include "tests/economy/income_fixture.h"

namespace dusk::test {
namespace {

using C = CurrencyType;

// Drives the stash by moving the test clock, calling UpdateStash, ViewModel or Collect, and
// reading the runtime data afterwards. The flat curves make hours easy to read back: 240 Nether
// and 24 Souls a day are 10 and 1 an hour, and Blood's 1 is per hour already. A handler on
// INCOME_COLLECTED counts the collections that were announced. Further tests swap the payment
// callbacks to see what the temporary pile keeps, and the last ones load good, foreign, absent and
// damaged records.
class IncomeStash : public IncomeTest {
  protected:
    void SetUp() override {
        IncomeTest::SetUp();
        SetK1({Flat(C::Nether, 240), Flat(C::Souls, 24), Flat(C::Blood, 1)});
        collected = 0;
        EventManager::INCOME_COLLECTED.Add(this, &IncomeStash::OnCollected);
    }
    // The event holds a pointer to this fixture, which gtest destroys after the test, so the
    // handler has to go before that.
    void TearDown() override {
        EventManager::INCOME_COLLECTED.Remove(this, &IncomeStash::OnCollected);
        IncomeTest::TearDown();
    }
    void OnCollected(const EventSender&) { ++collected; }
    int collected = 0;
};

struct AccrualCase {
    double hoursAway;
    double creditedHours;
    bool maxed;
};

// The cap is 12 hours. Exactly 12 is credited in full and not yet maxed, while 12.5 is credited as
// 12 and maxed, which gives 120 Nether.
TEST_F(IncomeStash, AccruesUpToTheCapFromTheLastCollection) {
    const AccrualCase cases[] = {
        {0.5, 0.5, false}, {2, 2, false}, {12, 12, false}, {12.5, 12, true}, {30, 12, true}};
    for (const AccrualCase& c : cases) {
        // The clock goes back before Reset, so the record's times begin at Start and each case
        // counts only its own hours.
        SetNow(Start());
        Data().Reset();
        Data().stash.clear();
        Advance(c.hoursAway);
        income->UpdateStash();
        EXPECT_NEAR(Stash(C::Nether), 10 * c.creditedHours, 1e-6) << c.hoursAway;
        EXPECT_NEAR(Stash(C::Souls), 1 * c.creditedHours, 1e-6) << c.hoursAway;
        EXPECT_NEAR(Stash(C::Blood), 1 * c.creditedHours, 1e-6) << "Blood is per hour";
        EXPECT_EQ(Data().maxed, c.maxed) << c.hoursAway;
        EXPECT_EQ(Data().LastUpdatedDateTime(), DateTimeManager::UtcNow());
    }
}

// Eight steps of 1.5 hours reach the cap exactly, the ninth crosses it and sets maxed, and the
// tenth adds nothing.
TEST_F(IncomeStash, StepwiseUpdatesAddUpAndStopOnceMaxed) {
    for (int i = 0; i < 10; ++i) {
        Advance(1.5);
        income->UpdateStash();
    }
    EXPECT_NEAR(Stash(C::Nether), 120, 1e-6) << "12 hours, not 15";
    EXPECT_TRUE(Data().maxed);
    Advance(5);
    income->UpdateStash();
    EXPECT_NEAR(Stash(C::Nether), 120, 1e-6);
    EXPECT_EQ(income->PileSize(), PileSize::Large);
}

TEST_F(IncomeStash, ALoweredCapTakesNothingBack) {
    Advance(5);
    income->UpdateStash();
    // Five hours are credited already, so the room left under the new cap is 2 - 5 = -3 hours.
    // That must count as nothing left and not as a deduction: the 50 Nether stay.
    config->remoteData.hourCap = 2;  // a remote value arrives with a smaller cap
    Advance(1);
    income->UpdateStash();
    EXPECT_NEAR(Stash(C::Nether), 50, 1e-6);
    EXPECT_TRUE(Data().maxed);
}

TEST_F(IncomeStash, ReliquaryAndBoostShareInTheStash) {
    Data().reliquaryCampaignLevel = 2;
    Data().premiumUnlocked = true;
    Boost(1);
    Advance(3);  // the boost ran out an hour into the three hours away
    income->UpdateStash();
    const double perHour = 240 * 1.10 * 2 / 24.0;
    // 240 * 1.10 * 2 / 24 is 22 an hour. Three hours give 66, and the single boosted hour adds
    // another 22, 88 in all.
    EXPECT_NEAR(Stash(C::Nether), perHour * 3 + perHour * 1, 1e-6);
    EXPECT_NEAR(Stash(C::Blood), 3, 1e-6) << "no doubling of Blood";
}

// The boost's share covers the time from the last update to the boost's end, within the time
// away: all of it while the boost still runs, none of it for a boost that ended before.
TEST_F(IncomeStash, OfflineBoostShareRunsToTheBoostsEnd) {
    struct Case {
        const char* name;
        double boostHours;  // left at the last update
        double awayHours;
        double boostedHours;
    } cases[] = {{"StillRunning", 5, 3, 3}, {"EndedOffline", 1, 3, 1}, {"EndedBefore", 0, 3, 0}};
    // At 10 an hour the three cases come to 60, 40 and 30.
    for (const Case& c : cases) {
        Data().stash.clear();
        // Both times move to now, so the hours of the case before count neither as time away nor
        // toward the cap.
        Data().SetLastCollectedDateTime(DateTimeManager::UtcNow());
        Data().SetLastUpdatedDateTime(DateTimeManager::UtcNow());
        // Boost counts from the current time, so it has to be set before the clock advances.
        Boost(c.boostHours);
        Advance(c.awayHours);
        income->UpdateStash();
        const double perHour = 240 / 24.0;
        EXPECT_NEAR(Stash(C::Nether), perHour * (c.awayHours + c.boostedHours), 1e-6) << c.name;
    }
}

TEST_F(IncomeStash, BloodTrackAccruesPerHour) {
    // Takes away the flat Blood curve, so that what accrues comes from the reliquary track alone.
    SetK1({});
    Data().reliquaryBloodLevel = 3;
    Advance(2);
    income->UpdateStash();
    EXPECT_NEAR(Stash(C::Blood), 2 * 35.0 / 24, 1e-9);
    EXPECT_NEAR(Stash(C::Blood), 2.917, 1e-3);
}

TEST_F(IncomeStash, AClockThatWentBackEmptiesTheStash) {
    Advance(2);
    income->UpdateStash();
    ASSERT_GT(Stash(C::Nether), 0);
    // Empties the queue, so the entry expected at the end must come from the update that noticed
    // the clock.
    Pump();
    // This is three hours before the last update. Both stored times restart at the new now; if
    // they kept the later time, accrual would have to wait for the clock to catch up.
    SetNow(Start() - std::chrono::hours(1));
    income->UpdateStash();
    EXPECT_TRUE(Data().stash.empty());
    EXPECT_EQ(Data().LastUpdatedDateTime(), DateTimeManager::UtcNow());
    EXPECT_EQ(Data().LastCollectedDateTime(), DateTimeManager::UtcNow());
    EXPECT_TRUE(DataManager::Queue().contains(IncomeSystem::StaticKey));
}

TEST_F(IncomeStash, NothingHappensWithoutNetworkTime) {
    Pump();
    // Without network time the hours away are unknown, so the update must neither credit anything
    // nor queue a save.
    clock->Reset();  // waiting for an answer again
    ASSERT_FALSE(DateTimeManager::IsReady());
    income->UpdateStash();
    EXPECT_TRUE(Data().stash.empty());
    EXPECT_FALSE(DataManager::Queue().contains(IncomeSystem::StaticKey));
}

TEST_F(IncomeStash, ViewModelShowsWholeAmountsOfAtLeastOne) {
    SetK1({});
    Data().stash = {{C::Nether, 0.7}, {C::Souls, 5.4}};
    const IncomeViewModel m = income->ViewModel();
    ASSERT_EQ(m.Currencies().size(), 1u);
    // 0.7 Nether is less than one whole unit and is left out of the model, and 5.4 Souls are shown
    // as 5.
    EXPECT_EQ(m.Currencies()[0], (CurrencyInt{C::Souls, 5}));
    EXPECT_EQ(m.Size(), PileSize::Small);
    EXPECT_EQ(income->LastViewModel(), m);

    income->Collect(m);
    // Collecting takes off the whole amount shown, so the 0.4 Souls and the unlisted 0.7 Nether go
    // on towards the next unit.
    EXPECT_NEAR(Stash(C::Souls), 0.4, 1e-9);
    EXPECT_NEAR(Stash(C::Nether), 0.7, 1e-9);
    EXPECT_EQ(collected, 1);

    Data().stash.clear();
    EXPECT_EQ(income->ViewModel().Size(), PileSize::None);
}

// With the 12-hour cap the first step lies between 3.9 and 3.97 hours, just under a third, and the
// second between 7.9 and 7.93, just under two thirds.
TEST_F(IncomeStash, PileSizeFollowsHoursSinceCollection) {
    SetK1({});
    // Some stash is needed throughout, because an empty one answers None whatever the hours.
    Data().stash = {{C::Nether, 3}};
    const std::pair<double, PileSize> cases[] = {{0, PileSize::Small},     {3.9, PileSize::Small},
                                                 {3.97, PileSize::Medium}, {7.9, PileSize::Medium},
                                                 {7.93, PileSize::Large},  {40, PileSize::Large}};
    for (auto [hours, size] : cases) {
        SetNow(Start() + std::chrono::duration_cast<Ticks>(
                             std::chrono::duration<double, std::ratio<3600>>(hours)));
        EXPECT_EQ(income->PileSize(), size) << hours;
    }
}

TEST_F(IncomeStash, CollectTakesOffWhatWasPaidNotWhatAccruedSince) {
    StartIdle();
    // Starting the wallet can run frames, and frames move the clock, so it is put back before the
    // hours are counted.
    SetNow(Start());
    Advance(3);
    // ViewModel brings the stash up to date itself; no UpdateStash call is needed before it.
    const IncomeViewModel paid = income->ViewModel();  // 30 Nether, 3 Souls, 3 Blood
    for (const CurrencyInt& c : paid.Currencies())
        IdleManager::AddCurrencyWithAnimation(c.type, c.amount);
    Advance(1);  // the pile grows before the collection settles
    // Collect first credits the hour that passed since the model was made, then takes off the
    // model's amounts: 40 - 30 leaves 10 Nether, and 4 - 3 leaves 1 Soul.
    income->Collect(paid);
    EXPECT_EQ(IdleManager::SoftCurrency(), 30);
    EXPECT_NEAR(Stash(C::Nether), 10, 1e-6) << "the hour after the tap stays in the stash";
    EXPECT_NEAR(Stash(C::Souls), 1, 1e-6);
    EXPECT_FALSE(Data().maxed);
    EXPECT_EQ(Data().LastCollectedDateTime(), DateTimeManager::UtcNow());
    EXPECT_EQ(collected, 1);
}

TEST_F(IncomeStash, CollectClearsMaxedAndAccrualResumes) {
    Advance(20);
    // Twenty hours away are credited as 12, so 120 Nether are taken and the stash is empty. Had
    // maxed stayed set, the two hours below would add nothing.
    income->Collect(income->ViewModel());
    EXPECT_FALSE(Data().maxed);
    EXPECT_NEAR(Stash(C::Nether), 0, 1e-6);
    Advance(2);
    income->UpdateStash();
    EXPECT_NEAR(Stash(C::Nether), 20, 1e-6);
}

TEST_F(IncomeStash, CollectAfterTheClockWentBackOwesNothing) {
    Advance(2);
    const IncomeViewModel paid = income->ViewModel();
    SetNow(Start() - std::chrono::hours(3));
    // The update inside Collect sees the earlier time and empties the stash, so the paid amounts
    // must not push it below zero, and no collection is announced.
    income->Collect(paid);
    EXPECT_TRUE(Data().stash.empty());
    EXPECT_EQ(collected, 0);
}

TEST_F(IncomeStash, CollectWithoutNetworkTimeStillTakesOffThePayment) {
    Advance(2);
    const IncomeViewModel paid = income->ViewModel();
    clock->Reset();
    ASSERT_FALSE(DateTimeManager::IsReady());
    // The deduction does not wait for the clock. The collection is still not announced, because
    // there is no time to settle it at.
    income->Collect(paid);
    EXPECT_NEAR(Stash(C::Nether), 0, 1e-6) << "a paid amount is never paid twice";
    EXPECT_EQ(collected, 0);
}

TEST_F(IncomeStash, AmountsBeyondAnIntAreClampedAndTheRestStays) {
    SetK1({});
    const double huge = 5e9 + 0.5;
    // 16777217 is 2^24 + 1, which a float cannot hold: 16777217.9 passed through one would become
    // 16777218, more than the stash has.
    Data().stash = {{C::Nether, huge}, {C::Souls, 16777217.9}};
    const IncomeViewModel m = income->ViewModel();
    ASSERT_EQ(m.Currencies().size(), 2u);
    EXPECT_EQ(m.Currencies()[0].amount, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(m.Currencies()[1].amount, 16777217) << "never more than the stash holds";
    income->Collect(m);
    EXPECT_NEAR(Stash(C::Nether), huge - std::numeric_limits<int32_t>::max(), 1e-3);
    EXPECT_NEAR(Stash(C::Souls), 0.9, 1e-6);
    // The rest comes with the next taps.
    income->Collect(income->ViewModel());
    // Three collections empty the 5e9 Nether: two of 2147483647 each and a last one of 705032706,
    // which leaves the 0.5.
    income->Collect(income->ViewModel());
    EXPECT_NEAR(Stash(C::Nether), 0.5, 1e-3);
}

TEST_F(IncomeStash, TempStashIsPaidOnceAndMerged) {
    StartIdle();
    income->AddTemp({{C::Nether, 10.5}, {C::Souls, 2}});
    // The same currency joins its existing entry, 10.5 + 4.5 = 15, so the pile still has two
    // entries.
    income->AddTemp({{C::Nether, 4.5}});
    ASSERT_EQ(Data().tempStash.size(), 2u);
    EXPECT_EQ(Data().tempStash[0], (CurrencyDouble{C::Nether, 15}));
    EXPECT_TRUE(DataManager::Queue().contains(IncomeSystem::StaticKey));
    income->TryCollectTempStash();
    // The second call finds an empty pile and must pay nothing, otherwise the balances below would
    // be doubled.
    income->TryCollectTempStash();
    EXPECT_EQ(IdleManager::SoftCurrency(), 15);
    EXPECT_EQ(IdleManager::AscensionCurrency(), 2);
    EXPECT_TRUE(Data().tempStash.empty());
}

TEST_F(IncomeStash, APaymentErrorKeepsWhatWasNotPaid) {
    StartIdle();
    // Kept so that the real payment can be put back for the retry.
    const IncomeSystem::Payment wallet = income->payment;
    income->payment = [](CurrencyType c, double amount) {
        if (c == C::Hearts) throw std::runtime_error("no Hearts today");
        IdleManager::AddCurrencyWithAnimation(c, amount);
    };
    // The order matters: Nether is paid before Hearts throws, and Souls comes after and is never
    // tried in that round.
    income->AddTemp({{C::Nether, 7}, {C::Hearts, 3}, {C::Souls, 1}});
    income->TryCollectTempStash();
    EXPECT_EQ(IdleManager::SoftCurrency(), 7);
    // Paid entries leave the pile even when a later one fails. If Nether were still here, the
    // retry would pay its 7 a second time.
    ASSERT_EQ(Data().tempStash.size(), 2u);
    EXPECT_EQ(Data().tempStash[0].type, C::Hearts);
    EXPECT_EQ(Data().tempStash[1].type, C::Souls);
    EXPECT_GE(CountLines("battle gains could not be paid"), 1);
    income->payment = wallet;
    income->TryCollectTempStash();
    EXPECT_EQ(IdleManager::SoftCurrency(), 7) << "nothing is paid twice";
    EXPECT_EQ(Misc(C::Hearts), 3);
    EXPECT_EQ(IdleManager::AscensionCurrency(), 1);
    EXPECT_TRUE(Data().tempStash.empty());
}

// StartIdle is not called here, so there is no wallet and the pile has to stay whole.
TEST_F(IncomeStash, WithoutAWalletTheTempStashWaits) {
    income->AddTemp({{C::Nether, 7}});
    income->TryCollectTempStash();
    EXPECT_EQ(Data().tempStash.size(), 1u);
}

// A card that cannot be added yet (no inventory, or an error) stays, and none is added twice.
struct CardRefusal {
    const char* name;
    IncomeSystem::CardPayment refuse;  // none: the game's own, with no inventory here
};
// gtest finds this by its name and prints the case name instead of the raw bytes of the struct.
void PrintTo(const CardRefusal& c, std::ostream* os) { *os << c.name; }
class IncomeTempCards : public IncomeStash, public ::testing::WithParamInterface<CardRefusal> {};

TEST_P(IncomeTempCards, AreAddedOnceInOrderAndWaitWhileRefused) {
    std::vector<GeneratorType> added;
    income->AddTempCard(GeneratorType::Ghost);
    income->AddTempCard(GeneratorType::Zombie);
    EXPECT_TRUE(DataManager::Queue().contains(IncomeSystem::StaticKey));
    // An empty callback leaves the system's own card payment in place, which fails here for want
    // of an inventory.
    if (GetParam().refuse) income->cardPayment = GetParam().refuse;
    income->TryCollectTempStash();
    // The refused cards keep their order, the order in which they are added later.
    EXPECT_EQ(Data().tempCards, (std::vector{GeneratorType::Ghost, GeneratorType::Zombie}));
    EXPECT_GE(CountLines("battle cards wait"), 1);
    // Returning true tells the system that the card was added, so it may leave the pile. Recording
    // the types shows both the order and any repeat.
    income->cardPayment = [&](GeneratorType t) {
        added.push_back(t);
        return true;
    };
    income->TryCollectTempStash();  // no wallet is needed for cards
    income->TryCollectTempStash();
    EXPECT_EQ(added, (std::vector{GeneratorType::Ghost, GeneratorType::Zombie}));
    EXPECT_TRUE(Data().tempCards.empty());
}

INSTANTIATE_TEST_SUITE_P(Refusals, IncomeTempCards,
                         ::testing::Values(CardRefusal{"NoInventory", nullptr},
                                           CardRefusal{"AddingThrows",
                                                       [](GeneratorType) -> bool {
                                                           // An exception has to end the same way as a plain
                                                           // refusal: the card waits, and the error does not
                                                           // leave TryCollectTempStash.
                                                           throw std::out_of_range(
                                                               "no card of minion type");
                                                       }}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(IncomeStash, SavedRecordSurvivesARestart) {
    Advance(2);
    income->UpgradeBloodReliquary();
    income->UpdateStash();
    // Writes the queued save out, so that there is a record to find after the restart.
    Pump();
    // A copy and not a reference, since Restart stands between this line and the comparison.
    const IncomeRuntimeData before = Data();
    Restart();
    LoadEmptyScene();
    IncomeSystem* again = IncomeSystem::Instance();
    Store().Load();
    ASSERT_TRUE(again->Loaded());
    EXPECT_EQ(again->RuntimeData(), before);
}

TEST_F(IncomeStash, AStoredRecordOfAnotherClassIsRefused) {
    Data().reliquaryCampaignLevel = 4;
    // A readable record of the wrong class. Loading must leave the current state alone and log the
    // mismatch.
    WriteRecord(IncomeSystem::StaticKey, Note(3));
    Store().Load();
    EXPECT_EQ(Data().reliquaryCampaignLevel, 4) << "the state stays";
    EXPECT_GE(CountLines("does not hold an IncomeRuntimeData"), 1);
}

TEST_F(IncomeStash, NoStoredRecordStartsFresh) {
    Data().reliquaryCampaignLevel = 4;
    std::filesystem::remove(SavePath(IncomeSystem::StaticKey));
    // The pending queue goes along with the file, so Load finds no record in either. It then
    // resets the level and starts counting from now.
    DataManager::DiscardQueue();
    Store().Load();
    EXPECT_EQ(Data().reliquaryCampaignLevel, 0);
    EXPECT_EQ(Data().LastCollectedDateTime(), DateTimeManager::UtcNow());
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// Stored times that are no date-time: the state loads, the bad time restarts at now.
struct BadTimeCase {
    // `name` becomes the test's suffix; the two flags choose which stored time is replaced by the
    // unreadable value.
    const char* name;
    bool updatedBad;
    bool collectedBad;
};
void PrintTo(const BadTimeCase& c, std::ostream* os) { *os << c.name; }

class IncomeUnreadableTime : public IncomeStash,
                             public ::testing::WithParamInterface<BadTimeCase> {};

TEST_P(IncomeUnreadableTime, RestartsAtNowAndKeepsTheRest) {
    constexpr int64_t kBad = -1;  // every bit set: ticks past the last date-time
    const DateTime earlier = Start() - std::chrono::hours(2);
    IncomeRuntimeData stored;
    stored.reliquaryCampaignLevel = 3;
    stored.stash = {{C::Souls, 5.5}};
    // The readable time lies two hours before Start, where the clock stands, so a kept time can be
    // told from one that restarted at now.
    stored.lastUpdatedAt = GetParam().updatedBad ? kBad : IncomeRuntimeData::ToStored(earlier);
    stored.lastCollectedAt = GetParam().collectedBad ? kBad : IncomeRuntimeData::ToStored(earlier);
    WriteRecord(IncomeSystem::StaticKey, stored);
    DataManager::DiscardQueue();
    Store().Load();

    EXPECT_EQ(Data().reliquaryCampaignLevel, 3);
    EXPECT_EQ(Data().LastUpdatedDateTime(), GetParam().updatedBad ? Start() : earlier);
    EXPECT_EQ(Data().LastCollectedDateTime(), GetParam().collectedBad ? Start() : earlier);
    // One log line for each bad time, so the case with both expects two.
    EXPECT_EQ(CountLines("unreadable time"),
              int{GetParam().updatedBad} + int{GetParam().collectedBad});
    IncomeViewModel model;
    ASSERT_NO_THROW(model = income->ViewModel());
    // At least and not exactly, because a readable update time two hours back may let more Souls
    // accrue.
    EXPECT_GE(Stash(C::Souls), 5.5) << "the stash stays";
    ASSERT_NO_THROW(income->Collect(model));
}

INSTANTIATE_TEST_SUITE_P(Cases, IncomeUnreadableTime,
                         ::testing::Values(BadTimeCase{"LastUpdated", true, false},
                                           BadTimeCase{"LastCollected", false, true},
                                           BadTimeCase{"Both", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
