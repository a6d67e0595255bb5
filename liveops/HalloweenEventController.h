#pragma once
// The Halloween event: pumpkins gathered while the window from the remote value "Halloween" is
// open, a milestone ladder paid in hearts or necromancer skins, capped event bundles and the
// event's wardrobe skins, kept under "halloween.save".
#include <memory>
#include <string>

#include "core/save/SaveProviders.h"
#include "liveops/SeasonalEventController.h"
#include "liveops/SeasonalEventRecords.h"

namespace dusk {

struct HalloweenRecords {
    using SaveData = halloween::SaveData;
    using Config = halloween::Config;
    using MilestoneConfig = halloween::MilestoneConfig;
    using Milestone = halloween::Milestone;
};

class HalloweenEventController
    : public SeasonalEventController<HalloweenEventController, HalloweenRecords> {
  public:
    static constexpr const char* StaticKey = "halloween.save";
    static constexpr const char* kRemoteKey = "Halloween";
    static constexpr const char* kDebugFile = "scripts/halloween/controller/debug-config.json";
    static constexpr const char* kLogPrefix = "[HalloweenEventController]";
    static constexpr WardrobeEventContext kContext = WardrobeEventContext::Halloween;
    static DateTime FallbackStart() { return LocalMidnight(2021, 10, 31); }
    static DateTime FallbackEnd() { return LocalMidnight(2021, 11, 10); }
    static int Required(const MilestoneConfig& c) { return c.PumpkinsRequired; }
    // Hearts when there are any, else the skin; a chest pays nothing.
    static void PayMilestone(const MilestoneConfig& c);

    // The time left while the event runs, else "Event Closed".
    static std::string Deadline();
    static double Pumpkins() { return RoundedTotal(); }
    static void AddPumpkins(double amount) { AddCurrency(amount); }
    // With delay 0 or less at once, else that many seconds of game time later.
    static void AddPumpkins(double amount, float delay) { AddCurrency(amount, delay); }
    static int PumpkinsPerDailyGift() { return Get().config.PumpkinsPerTrigger.DailyGift; }
    static int PumpkinsPerDailyQuest() { return Get().config.PumpkinsPerTrigger.DailyQuest; }
    static int PumpkinsPerWeeklyQuest() { return Get().config.PumpkinsPerTrigger.WeeklyQuest; }

  protected:
    std::shared_ptr<SaveRecord> CreateSaveData() override;
    void LoadSaveData(std::shared_ptr<SaveRecord> save) override;
    engine::Routine<> Initialize(bool loadedSaveFile) override;
};
DUSK_SAVE_PROVIDER(HalloweenEventController, halloween::SaveData)

}  // namespace dusk
