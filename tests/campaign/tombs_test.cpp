// The tombs' model over the game's tombs asset and the test inventory: the daily refill and
// its 04:00 UTC clock, debt from tokens spent early, ad tokens, cleared levels waiting for
// payment, the countdown, "tombs.save", and how a saved record is fitted.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/tombs/TombsDailyTokens.h"
#include "campaign/tombs/TombsManager.h"
#include "core/settings/SettingsManager.h"
#include "online/AdsManager.h"
#include "platform/Nrbf.h"
#include "tests/campaign/TombTokens.h"
#include "tests/inventory/InventoryFixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

DateTime At(int day, int hour, int minute = 0) {
    return DateTime{sys_days{year{2026} / March / day} + hours(hour) + minutes(minute)};
}

class TombsTest : public InventoryTest {
  protected:
    void SetUp() override {
        InventoryTest::SetUp();
        assets.misc = InventoryAssets::Database(kTokenMiscJson);
        Start();
        m = TombsManager::Instance();
        ASSERT_NE(m, nullptr) << "assets/Managers/TombsManager.json";
        m->ResetSave();
        settings.Bind(R"({"useRemote": false, "data": {"tokensPerDay": 10, "adsPerDay": 2}})");
        m->config.settings = &settings;
        SettingsManager::SetTombsOfRuinUnlocked(true);
        DataManager::DiscardQueue();
    }
    static int Tokens() { return TombsManager::Tokens(); }
    static void SetTokens(int n) {
        InventoryManager::AddCurrency(CurrencyType::TombsToken, n - Tokens());
    }
    static bool Queued() { return DataManager::Queue().contains(TombsManager::StaticKey); }
    bool Logged(const std::string& text) const {
        for (const std::string& line : LogTexts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    TombsManager* m = nullptr;
    TombsOfRuinSettingsReference settings;
};

TEST_F(TombsTest, TheFirstCheckFillsTheDayAndSetsTheNextFourUtc) {
    m->CheckReset(At(10, 15));
    EXPECT_EQ(Tokens(), 10);
    EXPECT_EQ(m->ResetDate(), At(11, 4));
    EXPECT_TRUE(Queued());
    m->CheckReset(At(11, 3, 59));
    EXPECT_EQ(Tokens(), 10) << "not due before 04:00";
}

TEST_F(TombsTest, AfterDaysAwayACheckAtTwoRefillsOnceUntilTheNextDay) {
    m->ResetDate(At(2, 4));
    SetTokens(1);
    m->CheckReset(At(9, 2));
    EXPECT_EQ(Tokens(), 10);
    EXPECT_EQ(m->ResetDate(), At(10, 4)) << "the following day, not 04:00 of the same day";
    SetTokens(0);
    m->CheckReset(At(9, 23));
    EXPECT_EQ(Tokens(), 0);
}

TEST_F(TombsTest, NothingHappensWhileLocked) {
    SettingsManager::SetTombsOfRuinUnlocked(false);
    m->save.adsWatched = 2;
    m->CheckReset(At(10, 12));
    m->AddDailyTokens();
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(m->AdsWatched(), 2);
}

struct RefillCase {
    const char* name;
    int before, retries, after;
};
void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }
class TombsRefill : public TombsTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(TombsRefill, ReachesTheDailyAmountAndLeavesTheRest) {
    SetTokens(GetParam().before);
    m->save.Retries = GetParam().retries;
    m->save.adsWatched = 2;
    m->ChargeRetries();
    m->AddDailyTokens();
    EXPECT_EQ(Tokens(), GetParam().after);
    EXPECT_EQ(m->AdsWatched(), 0) << "reset even when nothing was added";
    EXPECT_EQ(m->save.Retries, 0);
}

INSTANTIATE_TEST_SUITE_P(Tokens, TombsRefill,
                         ::testing::Values(RefillCase{"ThreeLeft", 3, 0, 10},
                                           RefillCase{"AboveTheCap", 12, 0, 12},
                                           RefillCase{"DebtIsCarried", 2, 5, 7}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TombsTest, ATokenSpentBeforeTheInventoryIsReadyIsChargedLater) {
    SetTokens(4);
    InventoryManager* inventory = InventoryManager::Instance();
    InventoryManager::SetInstance(nullptr);  // not ready
    m->UseToken();
    EXPECT_EQ(m->save.Retries, 1);
    EXPECT_EQ(TombsManager::Tokens(), 0) << "none shown while not ready";
    InventoryManager::SetInstance(inventory);
    m->ChargeRetries();
    EXPECT_EQ(Tokens(), 3);
    m->UseToken();
    EXPECT_EQ(Tokens(), 2);
}

struct AdsCase {
    const char* name;
    int watched;
    bool allowAds, removeAds, offered;
};
void PrintTo(const AdsCase& c, std::ostream* os) { *os << c.name; }
class TombsAds : public TombsTest, public ::testing::WithParamInterface<AdsCase> {};

TEST_P(TombsAds, AreOfferedUpToTheDailyCount) {
    AdsManager::SetStandIn(/*ready=*/false, /*fails=*/false);  // ready only through ad removal
    settings.data.allowAds = GetParam().allowAds;
    SettingsManager::SetRemoveAds(GetParam().removeAds);
    for (int i = 0; i < GetParam().watched; ++i) TombsManager::FreeCharge();
    EXPECT_EQ(TombsManager::AllowAds(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Offers, TombsAds,
                         ::testing::Values(AdsCase{"SecondOfTheDay", 1, true, true, true},
                                           AdsCase{"ThirdOfTheDay", 2, true, true, false},
                                           AdsCase{"AdsNotAllowed", 0, false, true, false},
                                           AdsCase{"NoAdReady", 0, true, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TombsTest, AClearWaitsUntilCollectedOnce) {
    m->Faction(RaceType::Ethereal);
    int raised = 0;
    EventManager::TOMB_STAGE_COMPLETED.Add(engine::Delegate<const EventSender&, int>::Of(
        [&](const EventSender&, int level) { raised = level; }));
    TombDefinition definition;
    definition.level = 3;
    m->StageCompleted(Tomb(definition, {}));
    m->StageCompleted(Tomb(definition, {}));
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(m->Progress(RaceType::Ethereal), 3);
    EXPECT_EQ(m->Progress(RaceType::Zombie), 0);
    EXPECT_TRUE(TombsManager::PendingRewards());
    DataManager::DiscardQueue();
    EXPECT_TRUE(TombsManager::TryCollect(3)) << "both entries go";
    EXPECT_TRUE(Queued());
    DataManager::DiscardQueue();
    EXPECT_FALSE(TombsManager::TryCollect(3));
    EXPECT_FALSE(Queued());
    EXPECT_FALSE(TombsManager::PendingRewards());
}

TEST_F(TombsTest, TheSameFactionIsNotSaved) {
    m->Faction(RaceType::Zombie);
    EXPECT_FALSE(Queued());
    m->Faction(RaceType::Vampiric);
    EXPECT_TRUE(Queued());
}

TEST_F(TombsTest, TheRecordRoundTripsWithItsResetDate) {
    m->ResetDate(At(11, 4));
    m->save.justCleared = {4, 2};
    m->save.Skeletal = 7;
    const TombsSave written = m->save;
    EXPECT_EQ(platform::nrbf::Read<TombsSave>(platform::nrbf::Write(written)), written);
    DataManager::DiscardQueue();
    WriteRecord(TombsManager::StaticKey, written);
    m->ResetSave();
    Store().Load();
    EXPECT_EQ(m->save, written);
    EXPECT_EQ(m->ResetDate(), At(11, 4));
}

struct FitCase {
    const char* name;
    RaceType faction;
    int64_t resetDate;
    RaceType fittedFaction;
    int64_t fittedDate;
    const char* warning;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
class TombsFit : public TombsTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(TombsFit, SavedValuesAreFittedWithAWarning) {
    TombsSave saved;
    saved.selectedFaction = GetParam().faction;
    saved.resetDate = GetParam().resetDate;
    saved.Vampiric = 9;
    WriteRecord(TombsManager::StaticKey, saved);
    Store().Load();
    EXPECT_EQ(m->save.selectedFaction, GetParam().fittedFaction);
    EXPECT_EQ(m->save.resetDate, GetParam().fittedDate);
    EXPECT_EQ(m->save.Vampiric, 9) << "the rest is kept";
    EXPECT_TRUE(Logged(GetParam().warning));
}

INSTANTIATE_TEST_SUITE_P(Records, TombsFit,
                         ::testing::Values(FitCase{"FactionAll", RaceType::All, 0, RaceType::Zombie,
                                                   0, "is not a tomb faction"},
                                           FitCase{"FactionUnknown", static_cast<RaceType>(42), 0,
                                                   RaceType::Zombie, 0, "is not a tomb faction"},
                                           FitCase{"DateBeyondTheRange", RaceType::Skeletal,
                                                   INT64_C(0x3FFFFFFFFFFFFFFF), RaceType::Skeletal,
                                                   0, "is out of range"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TombsTest, ARecordOfAnotherTypeGivesANewOne) {
    m->save.Zombie = 5;
    WriteRecord(TombsManager::StaticKey, NewCampaignSaveFile{});
    Store().Load();
    EXPECT_EQ(m->save, TombsSave{});
    EXPECT_TRUE(Logged("its record is not a TombsSave"));
}

struct CountdownCase {
    const char* name;
    seconds left;
    long hours, minutes;
};
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.name; }
class TombsCountdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(TombsCountdown, ShowsWholeHoursAndTheNextMinute) {
    const auto [h, mins] = TombsDailyTokens::Countdown(GetParam().left);
    EXPECT_EQ(h, GetParam().hours);
    EXPECT_EQ(mins, GetParam().minutes);
}

INSTANTIATE_TEST_SUITE_P(
    Left, TombsCountdown,
    ::testing::Values(CountdownCase{"FiftyNineAndSeconds", minutes(59) + seconds(30), 0, 59},
                      CountdownCase{"JustOverAnHour", hours(1) + seconds(10), 1, 1},
                      CountdownCase{"AlmostThreeHours", hours(2) + minutes(59) + seconds(59), 2,
                                    59}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
