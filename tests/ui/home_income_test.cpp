// The whole game, headless, on a data folder of its own: the start-up chain brings the player
// to the home screen, an hour of network time passes, a tap on the income pile flies the stash
// to the counters, the balances rise by exactly what the pile held, the save pump writes
// "idle.save" and "income.save", and a second start finds the same balances.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "campaign/CampaignManager.h"
#include "core/save/DataManager.h"
#include "core/time/DeviceClock.h"
#include "economy/IdleManager.h"
#include "economy/IdleSaveFile.h"
#include "economy/IncomeSystem.h"
#include "engine/Engine.h"
#include "platform/DataFolder.h"
#include "platform/Nrbf.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

class HomeIncomeTest : public GameRunTest {
  protected:
    // The record of a save file, or nothing when it is missing or holds no T.
    template <class T>
    std::shared_ptr<T> ReadSave(const std::string& key) const {
        try {
            return platform::nrbf::Read<platform::Object>(
                       platform::ReadFileBytes(dir / "Saves" / key))
                .template Share<T>();
        } catch (const std::exception& e) {
            ADD_FAILURE() << key << ": " << e.what();
            return nullptr;
        }
    }
};

TEST_F(HomeIncomeTest, AnHourAwayIsCollectedWithATapAndKeptOverARestart) {
    Start(true);
    // Forty stages of the first kingdom: an hour earns Nether and Souls.
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 40);
    RunFor(1);
    const std::map<CurrencyType, double> before = Balances();

    AdvanceClock(1);
    const IncomeViewModel pile = IncomeSystem::Instance()->ViewModel();
    ASSERT_GE(pile.Currencies().size(), 2u) << "an hour earned too little to show";
    std::map<CurrencyType, double> expected = before;
    for (const CurrencyInt& c : pile.Currencies()) expected[c.type] += c.amount;

    const DateTime tapped = DateTimeManager::UtcNow();
    TapPile();
    // The sprites fly for about two seconds; the pump writes a second after the last grant.
    RunFor(6);
    ASSERT_FALSE(script->failed()) << script->error();
    EXPECT_EQ(Balances(), expected);
    EXPECT_EQ(IncomeSystem::Instance()->ViewModel().Size(), PileSize::None) << "pile not emptied";

    // What is on disk now, as the next start reads it.
    const auto idle = ReadSave<IdleSaveFile>("idle.save");
    ASSERT_TRUE(idle && idle->SoftCurrency && idle->AscensionCurrency && idle->PremiumCurrency);
    EXPECT_EQ(idle->SoftCurrency->Value, expected[CurrencyType::Nether]);
    EXPECT_EQ(idle->AscensionCurrency->Value, expected[CurrencyType::Souls]);
    EXPECT_EQ(idle->PremiumCurrency->Value, expected[CurrencyType::Blood]);
    const auto income = ReadSave<IncomeRuntimeData>("income.save");
    ASSERT_TRUE(income);
    EXPECT_GE(income->LastCollectedDateTime(), tapped) << "the collection was not saved";

    // A new process on the same data folder.
    engine::Engine::Get().Reset();
    Start(false);
    RunFor(1);
    EXPECT_EQ(Balances(), expected);
}

// Starts on a device clock set +3 days, then back 2 days, then +3 days again (no network time):
// the capped pile of the three days is paid once, and the starts after the rollback pay only
// the seconds the game ran.
TEST_F(HomeIncomeTest, ADeviceClockSetBackPaysNothingTwice) {
    const DateTime t0 = DateTimeManager::FromTicks(639'158'688'000'000'000);  // 2026-06-01
    auto startAt = [&](DateTime device, bool first) {
        if (!first) engine::Engine::Get().Reset();  // a new process on the same data folder
        device_clock::Set([device] { return device; });
        Start(first);
    };
    auto collect = [&] {
        const double before = Balances()[CurrencyType::Nether];
        TapPile();
        RunFor(6);
        EXPECT_FALSE(script->failed()) << script->error();
        return Balances()[CurrencyType::Nether] - before;
    };
    startAt(t0, true);
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 40);
    RunFor(1);
    collect();
    RunFor(2);  // the progress and the collection are written

    startAt(t0 + std::chrono::days(3), false);
    const double paid = collect();
    ASSERT_GT(paid, 100) << "three days away earned the capped pile";
    startAt(t0 + std::chrono::days(1), false);
    const double afterRollback = collect();
    startAt(t0 + std::chrono::days(3), false);
    const double again = collect();
    EXPECT_LT(afterRollback + again, paid / 100) << "the same hours were paid again";
}

}  // namespace
}  // namespace dusk::test
