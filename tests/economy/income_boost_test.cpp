// The income boost: when a charge fits, what it adds, the track's fifth step and the daily
// free step, the older premium flag, and remote tunings that would break it.
#include "economy/IncomeBoostController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "economy/ReliquaryBoostConfigReference.h"
#include "engine/Resources.h"
#include "online/AdsManager.h"
#include "tests/economy/income_fixture.h"
#include "tests/support/LocalAds.h"

namespace dusk::test {
namespace {

using C = CurrencyType;

// The authored tuning: 4 charges of an hour, 25 Blood every fifth step.
class IncomeBoost : public IncomeTest {
  protected:
    void SetUp() override {
        IncomeTest::SetUp();
        // The minutes and amounts in the tests below are worked out from these two values. ASSERT
        // ends the setup here if the authored tuning changes, before those tests fail for less
        // obvious reasons.
        ASSERT_EQ(IncomeBoostController::MaxCharges(), 4);
        ASSERT_EQ(IncomeBoostController::DurationPerCharge(), 3600);
        test::StartAds();
        RunFrames(3);  // the local network has an ad loaded
        Booster();
    }
    // Fetched from the controller at each call, so it also follows a save that the controller has
    // replaced.
    static BoostSaveFile& Save() { return *Booster().save; }
    static double HoursLeft() { return IncomeBoostController::SecondsLeft() / 3600; }
};

struct ChargeCase {
    const char* name;
    double minutesLeft;
    bool interactable;
    int fill;
    bool full;
};
void PrintTo(const ChargeCase& c, std::ostream* os) { *os << c.name; }

class Charges : public IncomeBoost, public ::testing::WithParamInterface<ChargeCase> {};

// The fill counts started hours: 179 minutes is 2.98 and fills 3, 180 fills 3, and 190 is 3.17 and
// fills 4, which is full.
TEST_P(Charges, FitAndFill) {
    const ChargeCase& c = GetParam();
    Boost(c.minutesLeft / 60);
    EXPECT_EQ(IncomeBoostController::Interactable(), c.interactable);
    EXPECT_EQ(IncomeBoostController::FillAmount(), c.fill);
    EXPECT_EQ(IncomeBoostController::Full(), c.full);
    EXPECT_EQ(IncomeBoostController::FillSprite(), "Booster_" + std::to_string(c.fill));
    // Called directly, it adds its hour even where Interactable said no: 190 minutes become 250,
    // above the 240 of four charges. The limit is kept by Interactable, not here.
    Booster().IncreaseStep();
    EXPECT_NEAR(HoursLeft() * 60, c.minutesLeft + 60, 1e-6) << "time left and new time add up";
}

// A charge fits only while the total stays below 240 minutes: 179 + 60 is 239 and fits, 180 + 60
// is 240 and does not.
INSTANTIATE_TEST_SUITE_P(IncomeBoost, Charges,
                         ::testing::Values(ChargeCase{"TwoHours59", 179, true, 3, false},
                                           ChargeCase{"ThreeHours", 180, false, 3, false},
                                           ChargeCase{"ThreeHours10", 190, false, 4, true},
                                           ChargeCase{"None", 0, true, 0, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(IncomeBoost, AChargeAfterTheBoostRanOutStartsFromNow) {
    Boost(1);
    // The boost ended four hours ago. A charge added to that old end would still lie three hours
    // in the past and leave nothing.
    Advance(5);
    EXPECT_FALSE(IncomeBoostController::Active());
    EXPECT_EQ(IncomeBoostController::SecondsLeft(), 0) << "never below 0";
    Booster().IncreaseStep();
    EXPECT_NEAR(HoursLeft(), 1, 1e-9);
}

// Income that accrued before a charge is paid at the rate it accrued at: three unboosted
// hours stay three hours' worth when the boost comes after them.
TEST_F(IncomeBoost, WhatAccruedBeforeAChargeIsNotDoubled) {
    // 240 a day is 10 an hour, the rate the sums below use.
    SetK1({Flat(C::Nether, 240)});
    Data().stash.clear();
    Data().maxed = false;
    // Both times are moved to now and the stash is emptied, so only the hours advanced below can
    // count.
    Data().SetLastCollectedDateTime(DateTimeManager::UtcNow());
    Data().SetLastUpdatedDateTime(DateTimeManager::UtcNow());
    Advance(3);
    // No update runs between the three hours and the charge, so the charge itself must settle them
    // first. Otherwise the next update would pay them doubled, 60 instead of 30.
    Booster().IncreaseStep();
    income->UpdateStash();
    EXPECT_NEAR(Stash(C::Nether), 3 * 10, 0.01);
    Advance(1);
    income->UpdateStash();
    EXPECT_NEAR(Stash(C::Nether), 3 * 10 + 2 * 10, 0.01) << "the boosted hour counts twice";
}

TEST_F(IncomeBoost, TheFifthChargePaysBloodAndStartsTheTrackAgain) {
    // Blood is held by the idle manager, so it has to be running to receive the reward.
    StartIdle(0);
    const double blood = IdleManager::PremiumCurrency();
    int collected = 0;
    auto h = EventManager::RELIQUARY_REWARD_COLLECTED.AddLambda(
        [&](const EventSender&) { ++collected; });
    // Four steps are already taken, so the next charge is the fifth.
    Save().step = 4;
    Booster().IncreaseStep();
    // The handler refers to a local variable, so it must be gone before the test returns.
    EventManager::RELIQUARY_REWARD_COLLECTED.Remove(h);
    EXPECT_EQ(Save().step, 0);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood, 25);
    EXPECT_NEAR(HoursLeft(), 1, 1e-9) << "its time is added all the same";
    EXPECT_TRUE(DataManager::Queue().contains(IncomeBoostController::StaticKey));
}

TEST_F(IncomeBoost, OneFreeStepADayWithTheTrackAtZero) {
    // Any day but today makes the free step available. On 1 January this gives 0, which is no day
    // of the year and so still differs.
    Save().dayOfYear = IncomeBoostController::DayOfYear(DateTimeManager::UtcNow()) - 1;
    ASSERT_TRUE(IncomeBoostController::FreeReward());
    IncomeBoostController::ClaimFreeReward();
    EXPECT_EQ(Save().step, 1);
    EXPECT_EQ(IncomeBoostController::SecondsLeft(), 0) << "no time with the free step";
    IncomeBoostController::ClaimFreeReward();
    EXPECT_EQ(Save().step, 1) << "once a day";

    // A day on which a charge was taken has no free step.
    Advance(24);
    Save().step = 0;
    Booster().IncreaseStep();
    // With the track back at zero, only the day that the charge recorded can refuse the free step.
    Save().step = 0;
    EXPECT_FALSE(IncomeBoostController::FreeReward());
}

TEST_F(IncomeBoost, ClickChargesFreeWithRemoveAdsElseThroughAnAd) {
    SettingsManager::SetRemoveAds(true);
    IncomeBoostController::OnClick();
    EXPECT_EQ(Save().step, 1);
    SettingsManager::SetRemoveAds(false);

    IncomeBoostController::OnClick();
    EXPECT_TRUE(Booster().waitingResult);
    EXPECT_FALSE(IncomeBoostController::Interactable()) << "while the ad plays";
    EXPECT_EQ(AdsManager::LastPlacement(), "2x Income");
    // Run by hand in place of an ad that played to its end. It pays only while a result is
    // awaited, so the second call below changes nothing.
    Booster().onFinishedAd();
    EXPECT_EQ(Save().step, 2);
    Booster().onFinishedAd();
    EXPECT_EQ(Save().step, 2) << "only the ad asked for pays";

    AdsManager::SetStandIn(false, false);
    IncomeBoostController::OnClick();  // the no-ads notice; nothing changes
    EXPECT_FALSE(Booster().waitingResult);
    EXPECT_EQ(Save().step, 2);
}

TEST_F(IncomeBoost, AStoredPremiumFlagUnlocksPremiumIncome) {
    BoostSaveFile old;
    old.PremiumUnlocked = true;
    WriteRecord(IncomeBoostController::StaticKey, old);
    // The store reads the new record first, then the controller takes it from there. In the other
    // order the controller would see the data from before the write.
    Store().Load();
    Booster().LoadSaveFile();
    EXPECT_TRUE(income->PremiumUnlocked());
    EXPECT_TRUE(IncomeBoostController::Premium());
}

// A plain test without the fixture, so no controller exists and the static readers must answer
// without one.
TEST(IncomeBoostWithoutController, NoBoostRuns) {
    EXPECT_FALSE(IncomeBoostController::Active());
    EXPECT_EQ(IncomeBoostController::SecondsLeft(), 0);
    EXPECT_EQ(IncomeBoostController::CurrentCharge(), 0);
    EXPECT_FALSE(IncomeBoostController::Interactable());
}

class BoostTuning : public IncomeTest, public ::testing::WithParamInterface<const char*> {};

// Charges and seconds per charge divide: a remote value without them stays out.
TEST_P(BoostTuning, BreakingRemoteValueIsRefusedAndThePreviousStays) {
    // The loaded asset comes back const, but ApplyRemote changes it in place.
    auto& asset = const_cast<ReliquaryBoostConfigReference&>(
        engine::Resources::Load<ReliquaryBoostConfigReference>(
            "Config/ReliquaryBoostConfigReference"));
    // A valid tuning goes in first. Its 3 and 600 differ from the authored 4 and 3600, so finding
    // them afterwards shows that a refused value neither applies nor brings the authored one back.
    ASSERT_TRUE(asset.ApplyRemote(
        R"({"bosterWithCharges": {"reward_premium": 5, "charges": 3, "duration": 600}})"));
    EXPECT_FALSE(asset.ApplyRemote(GetParam()));
    EXPECT_EQ(asset.Config().charges, 3);
    EXPECT_EQ(asset.Config().duration, 600);
    // The refusal must also leave a line in the log that names the asset.
    EXPECT_GE(CountLines("ReliquaryBoostConfigReference"), 1);
}

// The cases are a missing block, no charges and a negative duration, each breaking one condition
// for the division.
INSTANTIATE_TEST_SUITE_P(
    IncomeBoost, BoostTuning,
    ::testing::Values(
        R"({})", R"({"bosterWithCharges": {"reward_premium": 5, "charges": 0, "duration": 600}})",
        R"({"bosterWithCharges": {"reward_premium": 5, "charges": 3, "duration": -1}})"));

}  // namespace
}  // namespace dusk::test
