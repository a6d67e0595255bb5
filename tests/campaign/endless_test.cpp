// Endless mode's rewards over the game's endless asset: the draw by the wave reached (tiers,
// shared chances, four held), one unlock at a time, ad boosts with their cooldown, the falling
// unlock-now price, "endless.save" with the latest reward kept by identity, and refused values.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/EndlessManager.h"
#include "core/events/EventManager.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "liveops/NotificationsManager.h"
#include "platform/Nrbf.h"
#include "tests/core/SaveStoreTest.h"
#include "tests/liveops/RecordingNotifications.h"

namespace dusk::test {
namespace {

using namespace std::chrono;

// Checks how endless rewards are drawn, unlocked, priced and saved. The fixture points the manager
// singleton at its own configuration, and a test fills the reward table before it draws.
// GiveReward puts a reward in the shared held list, and StartReward and BoostReward then act on
// that entry at times passed in, so no test waits for a clock. The save tests write the same state
// out and load it back. The last group needs no manager and checks which remote values a
// configuration accepts.
const DateTime kStart{sys_days{year{2026} / May / 1} + hours(9)};

// A chest reward of the given index with base chance, growth, unlock minutes and price.
RewardDetails Chest(int index, double base, double growth = 0, double minutes = 60,
                    double cost = 100) {
    RewardDetails d;
    d.Reward.type = RewardType::Item;
    d.Reward.itemType = ItemType::Chest;
    d.Reward.itemIndex = index;
    d.DropChanceBase = base;
    d.DropChanceGrowth = growth;
    d.UnlockTimeInMinutes = minutes;
    d.Cost = cost;
    return d;
}

class EndlessTest : public SaveStoreTest {
  protected:
    // Points the manager at this fixture's config after loading the store. The manager keeps the
    // address, so tables set later through Table() count at once.
    void SetUp() override {
        SaveStoreTest::SetUp();
        m = EndlessManager::Instance();
        ASSERT_NE(m, nullptr) << "assets/Managers/EndlessManager.json";
        Store().Load();
        config.Bind(R"({"useRemote": false})");
        config.data.Rewards.AdTimeInMinutes = 30;
        config.data.Rewards.AdCooldownInMinutes = 60;
        m->Configuration = &config;
        // A fixed seed makes the draws repeat, so the counts checked below can't vary from run to
        // run.
        engine::Random::Seed(3);
    }
    void Table(std::vector<RewardDetails> list, int ceiling = 50) {
        config.data.Rewards.List = std::move(list);
        config.data.Rewards.DropChanceCeiling = ceiling;
    }
    // The chest indices drawn in `n` runs, the held rewards cleared after each.
    std::multiset<int> Draws(int n, int wave = 1) {
        std::multiset<int> out;
        for (int i = 0; i < n; ++i) {
            if (auto r = EndlessManager::GiveReward(wave)) out.insert(r->itemIndex);
            // Without this the fifth run and later ones would give nothing, as four held rewards
            // are the limit.
            EndlessManager::Rewards().clear();
        }
        return out;
    }
    EndlessManager* m = nullptr;
    EndlessModeConfiguration config;
};

struct TierCase {
    const char* name;
    int wave, ceiling;
    double chance;
};
void PrintTo(const TierCase& c, std::ostream* os) { *os << c.name; }
class EndlessTier : public EndlessTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(EndlessTier, GrowsEveryFiveWavesUpToTheCeiling) {
    Table({Chest(0, 0.1, 0.01)}, GetParam().ceiling);
    ASSERT_TRUE(EndlessManager::GiveReward(GetParam().wave));
    EXPECT_DOUBLE_EQ(EndlessManager::LatestReward()->DropChance, GetParam().chance);
}

// The chance is base + growth x (wave / 5), in whole tiers and with the wave capped at the
// ceiling. Wave 4 has no tier, waves 5 and 9 have one (0.11), and wave 200 counts as 50, which is
// ten tiers: 0.1 + 10 x 0.01 = 0.2.
INSTANTIATE_TEST_SUITE_P(Waves, EndlessTier,
                         ::testing::Values(TierCase{"Wave4", 4, 50, 0.1},
                                           TierCase{"Wave5", 5, 50, 0.11},
                                           TierCase{"Wave9", 9, 50, 0.11},
                                           TierCase{"BeyondTheCeiling", 200, 50, 0.2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EndlessTest, RewardsWithoutAChanceShareWhatIsLeft) {
    // A base chance of 0 marks the entry that takes the remainder: 1 - 0.5 - 0.3 = 0.2, about 80
    // of 400 draws. The bounds of 40 and 130 lie far outside the usual spread of about 8.
    Table({Chest(0, 0.5), Chest(1, 0.3), Chest(2, 0)});
    const auto drawn = Draws(400);
    EXPECT_GT(drawn.count(2), 40u) << "a fifth of the draws, roughly";
    EXPECT_LT(drawn.count(2), 130u);
    // These chances already add up to 1.3, so the remainder is zero and the third chest must not
    // turn up at all.
    Table({Chest(0, 0.7), Chest(1, 0.6), Chest(2, 0)});
    EXPECT_EQ(Draws(400).count(2), 0u) << "nothing is left to share";
}

TEST_F(EndlessTest, FourHeldRewardsGiveNone) {
    Table({Chest(0, 1)});
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(EndlessManager::GiveReward(10));
    const auto latest = EndlessManager::LatestReward();
    EXPECT_FALSE(EndlessManager::GiveReward(10));
    EXPECT_EQ(EndlessManager::LatestReward(), latest);
    EXPECT_EQ(EndlessManager::Rewards().size(), 4u);
}

TEST_F(EndlessTest, OneRewardUnlocksAtATime) {
    auto& notices = RecordingNotifications::Install(0);
    LoadEmptyScene().CreateObject("Notifications").AddComponent<NotificationsManager>();
    Table({Chest(0, 1, 0, 60)});
    EndlessManager::GiveReward(1);
    EndlessManager::GiveReward(1);
    auto& first = *EndlessManager::Rewards()[0];
    auto& second = *EndlessManager::Rewards()[1];
    ASSERT_TRUE(EndlessManager::StartReward(first, kStart));
    // The first chest needs 60 minutes, so at 59 it still blocks the second, which must stay
    // unstarted. At exactly 60 the first counts as unlocked.
    EXPECT_FALSE(EndlessManager::StartReward(second, kStart + minutes(59)));
    EXPECT_FALSE(second.Started());
    EXPECT_TRUE(EndlessManager::StartReward(second, kStart + minutes(60)))
        << "the first is unlocked, claimed or not";
    const auto endless = notices.Of(NotificationsManager::EndlessNotificationId);
    ASSERT_EQ(endless.size(), 1u) << "the later start replaces the earlier notice";
    EXPECT_EQ(endless.back().notification.fireTime, duration_cast<Ticks>(minutes(60)).count());
}

TEST_F(EndlessTest, AnAdTakesItsMinutesOffAndThenWaitsItsCooldown) {
    Table({Chest(0, 1, 0, 60)});
    EndlessManager::GiveReward(1);
    auto& reward = *EndlessManager::Rewards()[0];
    EndlessManager::StartReward(reward, kStart);
    // The ad takes 30 of the 60 minutes off, so the chest opens at minute 30 instead of 60.
    EndlessManager::BoostReward(reward, kStart + minutes(10));
    EXPECT_FALSE(reward.Unlocked(kStart + minutes(29)));
    EXPECT_TRUE(reward.Unlocked(kStart + minutes(30)));
    EndlessManager::BoostReward(reward, kStart + minutes(20));  // cooling down: nothing
    // Had the second ad counted, the wait would have shrunk to nothing and the chest would be open
    // here.
    EXPECT_FALSE(reward.Unlocked(kStart + minutes(29)));
    // The cooldown runs 60 minutes from the ad at minute 10, so at minute 20 there are 50 left.
    EXPECT_EQ(reward.BoostTimeLeft(kStart + minutes(20), 60), duration_cast<Ticks>(minutes(50)));
}

struct PriceCase {
    const char* name;
    bool started;
    int minutesIn;
    double price;
};
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }
class EndlessPrice : public ::testing::TestWithParam<PriceCase> {};

TEST_P(EndlessPrice, FallsWithEachWholeMinute) {
    EndlessReward r;
    r.UnlockDuration = 120;
    r.CostBase = 240;
    if (GetParam().started)
        r.UnlockStartTime = {DateTimeManager::ToTicks(kStart), platform::DateTime::Kind::Utc};
    // The extra 30 seconds must not lower the price. At 240 over 120 minutes each whole minute
    // takes off 2, so minute 60 gives 120 and minute 119 gives 2, where a continuous fall would
    // give 1.
    EXPECT_NEAR(r.Cost(kStart + minutes(GetParam().minutesIn) + seconds(30)), GetParam().price,
                1e-9);
}

INSTANTIATE_TEST_SUITE_P(Minutes, EndlessPrice,
                         ::testing::Values(PriceCase{"BeforeTheStart", false, 60, 240},
                                           PriceCase{"Halfway", true, 60, 120},
                                           PriceCase{"LastMinute", true, 119, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EndlessTest, TheRecordKeepsTheLatestRewardByIdentity) {
    Table({Chest(0, 0.5), Chest(1, 0.5)});
    EndlessManager::GiveReward(3);
    EndlessManager::GiveReward(3);
    EndlessManager::MaxWave(17);
    const auto back = platform::nrbf::Read<EndlessSave>(platform::nrbf::Write(*m->_save));
    ASSERT_EQ(back.Rewards.size(), 2u);
    EXPECT_EQ(back.MaxWave, 17);
    EXPECT_EQ(back.LatestReward.get(), back.Rewards[1].get()) << "one record, not a copy";
    EXPECT_EQ(*back.Rewards[0], *m->_save->Rewards[0]);

    // The record is written by hand and the live save swapped for an empty one, so the values seen
    // after Load can only come from the record.
    DataManager::DiscardQueue();
    WriteRecord(EndlessManager::StaticKey, *m->_save);
    m->_save = std::make_shared<EndlessSave>();
    Store().Load();
    EXPECT_EQ(EndlessManager::MaxWave(), 17);
    EXPECT_EQ(EndlessManager::LatestReward().get(), EndlessManager::Rewards()[1].get());
    EndlessManager::RemoveReward(*EndlessManager::Rewards()[0]);
    EXPECT_EQ(EndlessManager::Rewards().size(), 1u);
    EndlessManager::ClearLatestReward();
    EXPECT_EQ(EndlessManager::LatestReward(), nullptr);
}

TEST_F(EndlessTest, ARecordOfAnotherTypeKeepsThePreviousOne) {
    EndlessManager::MaxWave(9);
    DataManager::DiscardQueue();
    // The endless key now holds a record of another class. Load must leave the save in memory
    // alone, so the 9 set above survives.
    WriteRecord(EndlessManager::StaticKey, NewCampaignSaveFile{});
    Store().Load();
    EXPECT_EQ(EndlessManager::MaxWave(), 9);
}

TEST_F(EndlessTest, EnteringARunMarksThePopupForReturn) {
    EndlessManager::RestoreView() = false;
    int entered = 0;
    EventManager::ENDLESS_ENTERED.Add(
        engine::Delegate<const EventSender&>::Of([&](const EventSender&) { ++entered; }));
    EndlessManager::Enter();
    EXPECT_TRUE(EndlessManager::RestoreView());
    EXPECT_EQ(entered, 1);
    ASSERT_NE(m->Context, nullptr) << "assets/Managers/EndlessManager.json";
    EXPECT_EQ(m->Context->BattleEnvironment(), battle::BattleEnvironment::Barracks);
}

struct ConfigCase {
    const char* name;
    const char* json;
    bool accepted;
};
void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }
class EndlessConfigValue : public EngineTest, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(EndlessConfigValue, BreakingCountsAreRefused) {
    EndlessModeConfiguration ref;
    ref.remoteKey = "endless_mode";
    // A copy, not a reference, so it still holds the old values after ApplyRemote.
    const EndlessModeReference before = ref.Value();
    EXPECT_EQ(ref.ApplyRemote(GetParam().json), GetParam().accepted);
    if (!GetParam().accepted) {
        EXPECT_EQ(ref.Value().EnemyCountMax, before.EnemyCountMax);
    }
}

// The good case lists two enemy types for a maximum of two, just enough as no type is drawn twice
// in a wave. The case without EnemySpawns asks for two types with none listed.
INSTANTIATE_TEST_SUITE_P(
    Values, EndlessConfigValue,
    ::testing::Values(
        ConfigCase{"Good",
                   R"({"EnemyCountMin": 1, "EnemyCountMax": 2, "EnemySpawns": [
                       {"Type": 0, "Amount": 3}, {"Type": 1, "Amount": 1}]})",
                   true},
        ConfigCase{"MinZero", R"({"EnemyCountMin": 0, "EnemyCountMax": 1})", false},
        ConfigCase{"MinAboveMax", R"({"EnemyCountMin": 2, "EnemyCountMax": 1})", false},
        ConfigCase{"MoreTypesThanSpawns", R"({"EnemyCountMin": 1, "EnemyCountMax": 2})", false},
        ConfigCase{"NoEnemiesPerType", R"({"EnemySpawns": [{"Type": 0, "Amount": 0}]})", false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk::test
