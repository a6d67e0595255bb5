#pragma once
// The quest manager on a save store of the test's own, with network time the test moves, a
// wallet (StartIdle) and list configurations of the test's own.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "core/time/DateTimeManager.h"
#include "engine/Scenes.h"
#include "liveops/QuestManager.h"
#include "tests/economy/EconomyFixture.h"

namespace dusk::test {

// A UTC time from a calendar date and an hour and minute.
inline DateTime Utc(std::chrono::year_month_day date, int hour, int minute = 0) {
    return DateTime(std::chrono::sys_days(date)) + std::chrono::hours(hour) +
           std::chrono::minutes(minute);
}

inline quest::QuestConfig Counting(quest::QuestEventType type, int required, int blood = 10) {
    quest::QuestConfig c;
    c.eventType = type;
    c.eventsRequired = required;
    c.reward.type = RewardType::Currency;
    c.reward.currencyType = CurrencyType::Blood;
    c.reward.amount = blood;
    return c;
}

class QuestTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // No server answers: the clock falls back to the device time at once, and from then on
        // only the test moves it.
        DateTimeManager::SetQuery([](const auto&, const auto*) {
            return std::optional<platform::NtpTimestamp>();
        });
        clock = &engine::Scenes::Active()->CreateObject("Time").AddComponent<DateTimeManager>();
        for (int i = 0; i < 500 && !DateTimeManager::IsReady(); ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(DateTimeManager::IsReady());
        ASSERT_NE(quest::QuestManager::Instance(), nullptr) << "assets/Managers/QuestManager.json";
        m = &quest::QuestManager::Get();
        authoredDaily = m->daily.remoteConfigReference;
        authoredWeekly = m->weekly.remoteConfigReference;
        m->daily.remoteConfigReference = &daily;
        m->weekly.remoteConfigReference = &weekly;
    }
    void TearDown() override {
        m->daily.remoteConfigReference = authoredDaily;
        m->weekly.remoteConfigReference = authoredWeekly;
        EconomyTest::TearDown();
    }
    void SetNow(DateTime t) { clock->SetTime(DateTimeManager::ToTicks(t)); }
    void Advance(std::chrono::minutes by) { SetNow(DateTimeManager::UtcNow() + by); }
    // The daily list holds these quests and bonus from the next load on.
    void Daily(std::vector<quest::QuestConfig> quests, int bonus = 50) {
        daily.remoteData.quests = std::move(quests);
        daily.remoteData.completeAllRewardAmount = bonus;
    }
    void Weekly(std::vector<quest::QuestConfig> quests, int bonus = 300) {
        weekly.remoteData.quests = std::move(quests);
        weekly.remoteData.completeAllRewardAmount = bonus;
    }
    static void Load() { Store().Load(); }
    static double Blood() { return IdleManager::PremiumCurrency(); }

    DateTimeManager* clock = nullptr;
    quest::QuestManager* m = nullptr;
    quest::QuestConfigsReference daily, weekly;
    engine::Ref<quest::QuestConfigsReference> authoredDaily, authoredWeekly;
};

}  // namespace dusk::test
