#pragma once
// The Christmas event: the Halloween event's twin with cookies, souls among the milestone
// rewards, and a tease window before the start, one day for each entry of the check-in
// calendar, in which the toggle claims that day's gift once per UTC day. Kept under
// "christmas.save".
#include <cstdint>
#include <memory>
#include <string>

#include "core/save/SaveProviders.h"
#include "liveops/SeasonalEventController.h"
#include "liveops/SeasonalEventRecords.h"

namespace dusk {

struct ChristmasRecords {
    using SaveData = christmas::SaveData;
    using Config = christmas::Config;
    using MilestoneConfig = christmas::MilestoneConfig;
    using Milestone = christmas::Milestone;
};

class ChristmasEventController
    : public SeasonalEventController<ChristmasEventController, ChristmasRecords> {
  public:
    static constexpr const char* StaticKey = "christmas.save";
    static constexpr const char* kRemoteKey = "Christmas";
    static constexpr const char* kDebugFile = "scripts/christmas/controller/debug-config.json";
    static constexpr const char* kLogPrefix = "[ChristmasEventController]";
    static constexpr WardrobeEventContext kContext = WardrobeEventContext::Christmas;
    static DateTime FallbackStart() { return LocalMidnight(2021, 12, 18); }
    static DateTime FallbackEnd() { return LocalMidnight(2021, 12, 30); }
    static int Required(const MilestoneConfig& c) { return c.CookiesRequired; }
    // Souls, else hearts, else the skin; a chest pays nothing.
    static void PayMilestone(const MilestoneConfig& c);

    DateTime TeaseDate{};
    // The day of the last check-in as yyyyMMdd; 0 before the first.
    int32_t checkInDate = 0;

    // Before the tease window or from the end on.
    static bool EventIsOver();
    // In the tease window: neither over nor running.
    static bool InTease();
    // "Event Closed" when over, the time left while running, else "Opens in\n" and the time
    // till the start.
    static std::string Deadline();
    static double Cookies() { return RoundedTotal(); }
    static void AddCookies(double amount) { AddCurrency(amount); }
    // With delay 0 or less at once, else that many seconds of game time later.
    static void AddCookies(double amount, float delay) { AddCurrency(amount, delay); }
    static int CookiesPerDailyGift() { return Get().config.CookiesPerTrigger.DailyGift; }
    static int CookiesPerDailyQuest() { return Get().config.CookiesPerTrigger.DailyQuest; }
    static int CookiesPerWeeklyQuest() { return Get().config.CookiesPerTrigger.WeeklyQuest; }

    // Today (UTC, on the device clock held at the latest moment seen) as yyyyMMdd.
    static int32_t CurrentDate();
    // Today's gift was claimed. A check-in dated after today also counts: the clock was set back
    // since, and the day it shows was paid already.
    static bool CheckedIn();
    // The calendar entry for today, counted back from the start; null without one.
    static const christmas::CheckInConfig* TodaysCheckIn();
    // Asks to claim today's gift; the answer pays it and records the day.
    static void CheckIn();
    // The answer: pays `entry` and records `day`, unless that day (or a later one) was claimed.
    static void ClaimCheckIn(int32_t day, christmas::CheckInConfig entry);

  protected:
    std::shared_ptr<SaveRecord> CreateSaveData() override;
    void LoadSaveData(std::shared_ptr<SaveRecord> save) override;
    engine::Routine<> Initialize(bool loadedSaveFile) override;
};
DUSK_SAVE_PROVIDER(ChristmasEventController, christmas::SaveData)

}  // namespace dusk
