// Every reward timed by the clock reads the latest moment seen, not the device clock, after the
// device clock is set back with no network time: starts at +3 d, back 2 d, +3 d again, and a
// day back over a daily reset. Each case holds one reward's own reading of the time at each
// start against what it reads at the kept moment.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "campaign/EndlessManager.h"
#include "campaign/endless/EndlessReward.h"
#include "campaign/tombs/TombsManager.h"
#include "core/settings/SettingsManager.h"
#include "core/time/DeviceClock.h"
#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "inventory/summon/GachaManager.h"
#include "shop/ChestGiftController.h"
#include "shop/VladSpecialOffersManager.h"
#include "tests/campaign/TombTokens.h"
#include "tests/liveops/QuestFixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

// Far past any machine's clock, so the moments the test sets are the latest ever seen.
const DateTime kBase = Utc(2090y / June / 28, 5);

class ClockRollback;

// One reward: `read` gives what the reward makes of the time now, `at` what it makes of the
// latest moment seen.
struct RewardCase {
    const char* name;
    std::function<void(ClockRollback&)> setUp;  // once, at the first start
    // The reward's state is set from the kept moment (as a run at that moment left it), then
    // the reward reads the time itself.
    std::function<int64_t(ClockRollback&, DateTime kept)> read;
    std::function<int64_t(DateTime kept)> at;
};
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class ClockRollback : public QuestTest, public ::testing::WithParamInterface<RewardCase> {
  public:
    using QuestTest::m;
    using QuestTest::RunFrames;
    using QuestTest::StartIdle;
    void SetUp() override {
        assets.misc = InventoryAssets::Database(kTokenMiscJson);  // the tombs' tokens
        QuestTest::SetUp();
    }
    // A start on a device clock at `device` with no network time: the time manager is made
    // anew and falls back on the device.
    void StartAt(DateTime device) {
        device_clock::Set([device] { return device; });
        if (clock) engine::Engine::DestroyNow(clock->object());
        RunFrames(1);
        clock = &engine::Scenes::Active()->CreateObject("Time").AddComponent<DateTimeManager>();
        for (int i = 0; i < 500 && !DateTimeManager::IsReady(); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(milliseconds(1));
        }
        ASSERT_TRUE(DateTimeManager::IsReady());
    }
    VladSpecialOffersManager* offers = nullptr;
};

// What the reward reads at each start matches its reading at the latest moment seen.
TEST_P(ClockRollback, EachRewardReadsTheLatestMomentSeen) {
    const RewardCase& c = GetParam();
    struct Sequence {
        const char* name;
        std::vector<Ticks> device;  // after kBase, one per start
        std::vector<Ticks> kept;
    } sequences[] = {
        {"+3 d, back 2 d, +3 d", {days(3), days(1), days(3)}, {days(3), days(3), days(3)}},
        // Later than the first sequence left the latest moment seen.
        {"a day back over a daily reset",
         {days(12), days(11), days(12) + hours(1)},
         {days(12), days(12), days(12) + hours(1)}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        for (size_t i = 0; i < s.device.size(); ++i) {
            StartAt(kBase + s.device[i]);
            if (i == 0) c.setUp(*this);
            const DateTime kept = kBase + s.kept[i];
            EXPECT_LT(abs(DateTimeManager::UtcNow() - kept), seconds(10)) << i;
            EXPECT_EQ(c.read(*this, kept), c.at(kept)) << "start " << i;
        }
    }
}

int64_t Day(DateTime t) { return floor<days>(t).time_since_epoch().count(); }
int64_t Minutes(Ticks t) { return duration_cast<minutes>(t).count(); }

platform::DateTime Stored(DateTime t) {
    return {DateTimeManager::ToTicks(t), platform::DateTime::Kind::Utc};
}

void Nothing(ClockRollback&) {}

void StartOffers(ClockRollback& f) {
    if (f.offers) return;
    f.offers =
        &engine::Scenes::Active()->CreateObject("Offers").AddComponent<VladSpecialOffersManager>();
    for (int i = 0; i < 10 && !VladSpecialOffersManager::IsReady(); ++i) f.RunFrames(1);
    ASSERT_TRUE(f.offers->data);
}

// Reads the gacha's own clock, which its free summon follows.
class GachaClock : public GachaManager {
  public:
    using GachaManager::EstNow;
};

INSTANTIATE_TEST_SUITE_P(
    Rewards, ClockRollback,
    ::testing::Values(
        RewardCase{"starter_pack_window", StartOffers,
                   [](ClockRollback& f, DateTime kept) {
                       // The window opened a day and a half before the latest moment seen.
                       f.offers->data->StarterTime = Stored(kept - hours(36));
                       return int64_t{f.offers->ShowStarterPack()};
                   },
                   [](DateTime) { return int64_t{false}; }},
        RewardCase{"daily_gift", Nothing,
                   [](ClockRollback&, DateTime) { return Day(ChestGiftController::ResetTime()); },
                   [](DateTime kept) { return Day(kept - hours(4)) + 1; }},
        RewardCase{"free_summon", Nothing,
                   [](ClockRollback&, DateTime) { return Day(GachaClock().EstNow()); },
                   [](DateTime kept) { return Day(kept - hours(4)); }},
        RewardCase{"daily_quests_reset", Nothing,
                   [](ClockRollback& f, DateTime kept) {
                       f.m->daily.SetLastReset(kept - days(1) - minutes(1));
                       return int64_t{f.m->daily.ShouldReset()};
                   },
                   [](DateTime) { return int64_t{true}; }},
        RewardCase{"tombs_tokens",
                   [](ClockRollback& f) {
                       f.StartIdle();
                       SettingsManager::SetTombsOfRuinUnlocked(true);
                   },
                   [](ClockRollback&, DateTime kept) {
                       // A reset due a minute ago is taken, and the next one set from now.
                       TombsManager* tombs = TombsManager::Instance();
                       EXPECT_NE(tombs, nullptr) << "assets/Managers/TombsManager.json";
                       tombs->ResetDate(kept - minutes(1));
                       tombs->CheckReset();
                       return Day(tombs->ResetDate() - hours(4));
                   },
                   [](DateTime kept) { return Day(kept) + 1; }},
        RewardCase{"endless_unlock", Nothing,
                   [](ClockRollback&, DateTime kept) {
                       EndlessReward reward;
                       reward.UnlockDuration = 60;
                       EndlessManager::Rewards().clear();
                       EXPECT_TRUE(EndlessManager::StartReward(reward));
                       return Minutes(reward.UnlockTime() - kept);
                   },
                   [](DateTime) { return int64_t{60}; }},
        RewardCase{
            "monthly_offers", StartOffers,
            [](ClockRollback& f, DateTime) {
                // A pack bought in June: the flag clears once the clock reads July.
                f.offers->data->LuxuryPackBought = true;
                f.offers->data->ResetTime = Stored(DateTime(sys_days(2090y / July / 1)));
                f.offers->MonthlyReset();
                return int64_t{f.offers->data->LuxuryPackBought};
            },
            [](DateTime kept) { return int64_t{kept < DateTime(sys_days(2090y / July / 1))}; }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
