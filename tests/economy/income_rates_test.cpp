// Daily and hourly rates with the kingdoms' progress, the reliquary tracks, the boost and the
// premium unlock; reliquary prices and how many upgrades an amount of Hearts buys.
#include <gtest/gtest.h>

#include "tests/economy/income_fixture.h"

namespace dusk::test {
namespace {

using C = CurrencyType;

// Checks the rates that IncomeSystem works out from curves, kingdom progress, reliquary levels,
// premium and boost. The tests write levels and flags straight into the runtime data and then read
// the getters, so no wallet is needed except where Hearts are really held. Flat curves keep the
// sums plain: 100 Nether, 48 Souls and 24 Hearts a day, with Hearts coming to exactly 1 an hour.
// The later tests replace the curves to bring in stages and the second kingdom, then turn to
// prices, upgrade counts and when a change queues a save.
class IncomeRates : public IncomeTest {
  protected:
    // The base setup creates k1, which SetK1 writes through, so it has to run first.
    void SetUp() override {
        IncomeTest::SetUp();
        SetK1({Flat(C::Nether, 100), Flat(C::Souls, 48), Flat(C::Hearts, 24)});
    }
};

// One mix of modifiers and the Nether rate it gives. `nextUpgrade` asks for the rate one campaign
// level higher, and `useAdsBonus` decides whether a running boost is counted.
struct RateCase {
    const char* name;
    int32_t campaignLevel;
    bool premium;
    bool boost;
    bool nextUpgrade;
    bool useAdsBonus;
    double nether;  // per day
};

// The modifiers multiply: level 2 with premium and boost gives 100 * 1.10 * 2 * 2 = 440, and
// leaving the boost out gives 220. The next upgrade from level 2 uses level 3, hence 115.
TEST_F(IncomeRates, NetherAndSoulsTakeReliquaryBoostAndPremium) {
    const RateCase cases[] = {
        {"plain", 0, false, false, false, true, 100},
        {"reliquary 2", 2, false, false, false, true, 110},
        {"next upgrade from 0", 0, false, false, true, true, 105},
        {"next upgrade from 2", 2, false, false, true, true, 115},
        {"premium", 0, true, false, false, true, 200},
        {"boost", 0, false, true, false, true, 200},
        {"boost without ads bonus", 0, false, true, false, false, 100},
        {"all three", 2, true, true, false, true, 440},
        {"all three, accrual form", 2, true, true, false, false, 220},
    };
    for (const RateCase& c : cases) {
        Data().reliquaryCampaignLevel = c.campaignLevel;
        Data().premiumUnlocked = c.premium;
        // The controller outlives a case, so the boost is set each time; -1 puts its end an hour
        // in the past, which counts as not running.
        Boost(c.boost ? 1 : -1);
        EXPECT_NEAR(income->CurrencyIncomePerDay(C::Nether, false, c.nextUpgrade, c.useAdsBonus),
                    c.nether, 1e-9)
            << c.name;
        // Souls start from 48 where Nether starts from 100, so the same factors give 0.48 of the
        // Nether figure.
        EXPECT_NEAR(income->CurrencyIncomePerDay(C::Souls, false, c.nextUpgrade, c.useAdsBonus),
                    c.nether * 0.48, 1e-9)
            << c.name;
        // Hearts take none of it.
        EXPECT_DOUBLE_EQ(income->CurrencyIncomePerDay(C::Hearts, false, c.nextUpgrade, true), 24)
            << c.name;
    }
}

// Hostile remote curves are refused and the previous one stays, so nothing absurd reaches
// "income.save".
TEST_F(IncomeRates, HostileRemoteCurvesAreRefused) {
    // Negative starts, a negative growth, and a start or growth far too large. Currency 0 is
    // Nether, which is why the Nether rate is the one watched below.
    const char* cases[] = {
        R"({"currencyDefinitions":[{"currency":0,"startValue":-1e300}]})",
        R"({"currencyDefinitions":[{"currency":0,"startValue":-5}]})",
        R"({"currencyDefinitions":[{"currency":0,"startValue":1e300}]})",
        R"({"currencyDefinitions":[{"currency":0,"startValue":1,"growthPerStage":-2}]})",
        R"({"currencyDefinitions":[{"currency":0,"startValue":1,"growthPerStage":1e11}]})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(k1->ApplyRemote(json));
        // Checked after each refusal, so a curve that was partly taken over would show at once.
        EXPECT_DOUBLE_EQ(income->CurrencyIncomePerDay(C::Nether, false, false, false), 100);
    }
    // Earlier refusals do not block a good curve, and fields left out of the JSON fall back to
    // defaults that pay from the start.
    EXPECT_TRUE(k1->ApplyRemote(R"({"currencyDefinitions":[{"currency":0,"startValue":70}]})"));
    EXPECT_DOUBLE_EQ(income->CurrencyIncomePerDay(C::Nether, false, false, false), 70);
}

TEST_F(IncomeRates, HourlyGettersShowTheBoostedRate) {
    Data().reliquaryCampaignLevel = 2;
    Data().premiumUnlocked = true;
    Boost(5);
    EXPECT_NEAR(income->NetherIncome(), 100 * 1.10 * 2 * 2 / 24.0, 1e-9);
    EXPECT_NEAR(income->NetherIncome(), 18.33, 0.01);
    // The upgraded getter reads level 3, so 1.15 takes the place of 1.10 while premium and boost
    // still double.
    EXPECT_NEAR(income->NetherIncomeUpgraded(), 100 * 1.15 * 4 / 24.0, 1e-9);
    EXPECT_NEAR(income->SoulsIncome(), 48 * 1.10 * 4 / 24.0, 1e-9);
    EXPECT_DOUBLE_EQ(income->HearthsIncome(), 1);
    EXPECT_NEAR(IncomeSystem::TimeBasedIncome(C::Nether, 3, false), 3 * 100 * 1.10 * 4 / 24.0,
                1e-6);
}

// Premium and boost are switched on to show that neither touches Blood: level 3 stays at 35 / 24
// an hour.
TEST_F(IncomeRates, BloodTrackAddsPerHour) {
    Data().reliquaryBloodLevel = 3;
    Data().premiumUnlocked = true;
    Boost(2);
    EXPECT_NEAR(income->BloodIncome(), 35.0 / 24, 1e-12);
    EXPECT_NEAR(income->BloodIncome(), 1.458, 1e-3);
    EXPECT_NEAR(income->BloodIncomeUpgraded(), 50.0 / 24, 1e-12);
    Data().reliquaryBloodLevel = 0;
    EXPECT_EQ(income->BloodIncome(), 0);
    // From level 0 the upgraded rate is that of level 1, 5 a day.
    EXPECT_NEAR(income->BloodIncomeUpgraded(), 5.0 / 24, 1e-12);
}

// Consumables grant hours of income: each currency pays its hourly rate, so Blood, whose rate
// is already per hour, is not divided again.
TEST_F(IncomeRates, HoursOfIncomeAreHoursOfTheHourlyRate) {
    Data().reliquaryCampaignLevel = 2;
    Data().reliquaryBloodLevel = 3;
    Data().premiumUnlocked = true;
    Boost(5);
    const struct {
        CurrencyType currency;
        double perHour;
    } cases[] = {
        {C::Nether, income->NetherIncome()},
        {C::Souls, income->SoulsIncome()},
        {C::Hearts, income->HearthsIncome()},
        {C::Blood, income->BloodIncome()},
    };
    for (const auto& c : cases) {
        // A rate of zero would satisfy the comparison below whatever the hours, so each one must
        // be positive first.
        ASSERT_GT(c.perHour, 0) << static_cast<int>(c.currency);
        EXPECT_NEAR(IncomeSystem::TimeBasedIncome(c.currency, 2.5f, false), 2.5 * c.perHour, 1e-9)
            << static_cast<int>(c.currency);
    }
    EXPECT_NEAR(IncomeSystem::TimeBasedIncome(C::Blood, 2, true), 2 * 35.0 / 24, 1e-9);
}

// Nether here is 10 plus 1 for each stage from Normal 1, so stage 4 gives 14 and asking for the
// next stage gives 15. The second kingdom's 1000 stays out until it opens.
TEST_F(IncomeRates, KingdomsAndTheNextStage) {
    KingdomCurrencyIncomeDefinition growing = Flat(C::Nether, 10);
    growing.growthPerStage = 1;
    growing.growthStart = KingdomState{StageDifficulty::Normal, 1};
    SetK1({growing});
    SetK2({Flat(C::Nether, 1000), Flat(C::Scrolls, 3)});
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 4);
    EXPECT_DOUBLE_EQ(income->CurrencyIncomePerDay(C::Nether, false, false, true), 14);
    EXPECT_DOUBLE_EQ(income->CurrencyIncomePerDay(C::Nether, true, false, true), 15);
    EXPECT_EQ(income->CurrencyIncomePerDay(C::Scrolls, false, false, true), 0)
        << "the second kingdom pays nothing while it is locked";

    // Hard of the first kingdom opens the second; the first is read on Hard now.
    CampaignManager::Get().SetProgress(0, StageDifficulty::Hard, 2);
    // The start of 10, all 45 Normal stages, 2 Hard stages and the second kingdom's flat 1000:
    // 1057 a day.
    EXPECT_DOUBLE_EQ(income->CurrencyIncomePerDay(C::Nether, false, false, true),
                     10 + 45 + 2 + 1000);
    EXPECT_DOUBLE_EQ(income->CurrencyIncomePerDay(C::Scrolls, false, false, true), 3);
    // The next stage adds one more step, 1058 a day, and this getter answers it per hour.
    EXPECT_DOUBLE_EQ(income->NetherIncomeNextStage(), (10 + 45 + 3 + 1000) / 24.0);
}

TEST_F(IncomeRates, KingdomStateIsTheHighestOpenDifficulty) {
    Kingdom& k = CampaignManager::GetKingdom(1);
    CampaignManager::Get().SetProgress(1, StageDifficulty::Hard, 44);  // 89: Nightmare shut
    EXPECT_EQ(k.State(), (KingdomState{StageDifficulty::Hard, 44}));
    CampaignManager::Get().SetProgress(1, StageDifficulty::Nightmare, 7);
    EXPECT_EQ(k.State(), (KingdomState{StageDifficulty::Nightmare, 7}));
    // Progress inside the second kingdom does not open it; that depends on the first one.
    EXPECT_FALSE(CampaignManager::K2Unlocked());
    EXPECT_THROW(CampaignManager::GetKingdom(2), std::out_of_range);
}

// `level` is set on both tracks. Each count assumes that all the Hearts go to that one track.
struct UpgradeCase {
    int32_t level;
    double hearts;
    int32_t campaign;
    int32_t blood;
};

// Campaign prices begin 20, 45, 70 and Blood prices 30, 60, 90. So 65 Hearts buy two campaign
// levels (20 + 45) but one Blood level, and 135 buy three (20 + 45 + 70) against two. At level 29
// one step is left, and at 30 none, whatever the amount.
TEST_F(IncomeRates, ReliquaryPricesAndUpgradeCounts) {
    const UpgradeCase cases[] = {
        {0, 0, 0, 0},       {0, 19, 0, 0},      {0, 20, 1, 0},    {0, 64, 1, 1},
        {0, 65, 2, 1},      {0, 100, 2, 2},     {0, 135, 3, 2},   {29, 745, 1, 0},
        {29, 100000, 1, 1}, {30, 100000, 0, 0}, {0, 1e9, 30, 30},
    };
    for (const UpgradeCase& c : cases) {
        Data().reliquaryCampaignLevel = c.level;
        Data().reliquaryBloodLevel = c.level;
        EXPECT_EQ(income->CampaignReliquaryUpgrades(c.hearts), c.campaign)
            << c.level << " " << c.hearts;
        EXPECT_EQ(income->BloodReliquaryUpgrades(c.hearts), c.blood) << c.level << " " << c.hearts;
    }
    Data().reliquaryCampaignLevel = 0;
    Data().reliquaryBloodLevel = 2;
    EXPECT_EQ(income->CampaignReliquaryCost(), 20);
    // The price shown is that of the next level: at Blood level 2 it is the 90 for level 3.
    EXPECT_EQ(income->BloodReliquaryCost(), 90);
    EXPECT_FALSE(income->ReliqaryCampaignMaxed());
    Data().reliquaryCampaignLevel = 30;
    EXPECT_TRUE(income->ReliqaryCampaignMaxed());
    EXPECT_FALSE(income->ReliqaryBloodMaxed());
}

TEST_F(IncomeRates, UpgradesAndOldLevelsSaveOnlyOnChange) {
    income->UpgradeCampaignReliquary();
    income->UpgradeBloodReliquary();
    income->UpgradeBloodReliquary();
    EXPECT_EQ(income->ReliquaryCampaignLevel(), 1);
    EXPECT_EQ(income->ReliquaryBloodLevel(), 2);
    ASSERT_TRUE(DataManager::Queue().contains(IncomeSystem::StaticKey));

    // Written directly, which queues nothing. Pump then empties the queue, so an entry found later
    // can only come from LoadOldLevel.
    Data().reliquaryCampaignLevel = 8;
    Pump();
    ASSERT_FALSE(DataManager::Queue().contains(IncomeSystem::StaticKey));
    // An old level may raise the current one but never lower it: 5 leaves 8 alone, and 12 replaces
    // it.
    income->LoadOldLevel(5);
    EXPECT_EQ(income->ReliquaryCampaignLevel(), 8);
    EXPECT_FALSE(DataManager::Queue().contains(IncomeSystem::StaticKey)) << "no change, no save";
    income->LoadOldLevel(12);
    EXPECT_EQ(income->ReliquaryCampaignLevel(), 12);
    EXPECT_TRUE(DataManager::Queue().contains(IncomeSystem::StaticKey));
}

TEST_F(IncomeRates, BoostBadgesCountTheUpgradesTheHeartsBuy) {
    StartIdle();
    EXPECT_FALSE(IncomeBoostController::CanBuy());
    EXPECT_EQ(IncomeBoostController::UpgradesAvailable(), 0);
    InventoryManager::AddCurrency(C::Hearts, 100);
    RunFrames(1);  // the misc bag looks its slots up once a frame
    EXPECT_TRUE(IncomeBoostController::CanBuy());
    // Both tracks are counted against the full 100 Hearts, so the badge says four although buying
    // all four would cost 155.
    EXPECT_EQ(IncomeBoostController::UpgradesAvailable(), 4);  // 20 + 45 and 30 + 60
    Data().reliquaryCampaignLevel = 30;                        // maxed: that track adds nothing
    Data().reliquaryBloodLevel = 10;                           // next costs 330
    EXPECT_FALSE(IncomeBoostController::CanBuy());
    EXPECT_EQ(IncomeBoostController::UpgradesAvailable(), 0);
}

TEST_F(IncomeRates, ReliquaryIsNewUntilAnyProgress) {
    EXPECT_TRUE(income->NoProgressMadeInReliquary());
    income->UnlockPremium();
    EXPECT_TRUE(income->PremiumUnlocked());
    EXPECT_TRUE(IncomeBoostController::Premium());
    EXPECT_FALSE(income->NoProgressMadeInReliquary());
    // Cleared by hand so that the last expectation rests on the boost step alone.
    Data().premiumUnlocked = false;
    Booster().save->step = 1;
    EXPECT_FALSE(income->NoProgressMadeInReliquary()) << "a step on the boost track counts";
}

}  // namespace
}  // namespace dusk::test
