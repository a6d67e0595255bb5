#pragma once
// What the Halloween and Christmas controllers share: the event window from the remote
// configuration (or the local debug file), the event currency, the milestone ladder, the
// bundle purchase counters and the event's skins, kept in the event's save record.
//
// T names the event's own parts: its records (T::Records, see HalloweenEventController.h), its
// keys, its fallback dates, its wardrobe context and how a milestone pays. Every reading of
// "now" is the device's UTC clock, held at the latest moment the game has seen
// (device_clock::Now).
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/save/PersistantManager.h"
#include "core/time/DateTimeManager.h"
#include "core/time/DeviceClock.h"
#include "core/types/CurrencyType.h"
#include "core/types/EquipmentType.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "inventory/WardrobeCharacter.h"
#include "inventory/WardrobeManager.h"
#include "liveops/SeasonalEventRecords.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

// Unlocks (and saves) Didozo's and Vlad's wardrobe skins of that event.
void UnlockEventSkins(WardrobeEventContext event);
// Local midnight of that day as UTC.
DateTime LocalMidnight(int year, unsigned month, unsigned day);
// An ISO 8601 text as UTC (no zone: UTC); nullopt when it is empty or does not parse.
std::optional<DateTime> ParseEventDate(const std::string& text);
// "02d 05h 07m" from a day on, "00d 05h 07m 09s" below; a span past its end reads as zero.
std::string EventCountdown(DateTime::duration span);
// A milestone's currency with the collection burst, and a necromancer skin shown 2.2 seconds
// later (Set: all four slots).
void PayEventCurrency(CurrencyType type, double amount);
void PayEventSkin(EquipmentType type, int id);
inline constexpr const char* kEventClosed = "Event Closed";
// A configuration the game can use (caps, requirements, rewards and check-in gifts in range, no
// negative grant); empty when usable, else the first value out of range.
std::string ValidationError(const halloween::Config& c);
std::string ValidationError(const christmas::Config& c);
// The game time the delayed additions need before they count, in seconds.
inline constexpr float kEventGameTimeNeeded = 1;
// Game time of the idle economy (0 without one); the liveops sources read it through this.
float EventGameTime();

template <class T, class Records>
class SeasonalEventController : public PersistantManager<T, typename Records::SaveData> {
    using Base = PersistantManager<T, typename Records::SaveData>;

  public:
    using SaveRecord = typename Records::SaveData;
    using Config = typename Records::Config;
    using MilestoneConfig = typename Records::MilestoneConfig;
    using Milestone = typename Records::Milestone;

    // The local debug file is read instead of the remote value.
    bool debug = false;
    Config config;
    DateTime StartDate{};
    DateTime EndDate{};
    std::vector<Milestone> milestones;
    double total = 0;
    bool skinsUnlocked = false;
    int32_t timesBoughtBig = 0;
    int32_t timesBoughtHuge = 0;
    int32_t timesBoughtSmall = 0;

    std::string SAVE_FILE() const override { return T::StaticKey; }

    static DateTime Now() { return device_clock::Now(); }
    static bool EventIsActive() {
        const T* t = Base::Instance();
        const DateTime now = Now();
        return t && t->StartDate <= now && now < t->EndDate;
    }
    static bool EventIsOver() {
        const T* t = Base::Instance();
        return !t || Now() >= t->EndDate;
    }
    static DateTime::duration TimeLeft() { return Get().EndDate - Now(); }
    static DateTime::duration TimeTillStart() { return Get().StartDate - Now(); }
    static std::string TimeLeftString() { return EventCountdown(TimeLeft()); }
    static std::string TimeTillStartString() { return EventCountdown(TimeTillStart()); }

    // Halves go to the even neighbour.
    static double RoundedTotal() {
        const T* t = Base::Instance();
        return std::nearbyint(t ? t->total : *pending);
    }
    // Adds at once whether the window is open or not; before any controller exists the amount
    // waits for the next one to start.
    static void AddCurrency(double amount) {
        if (T* t = Base::Instance()) {
            t->total += amount;
            t->Save();
        } else {
            *pending += amount;
        }
    }
    // With a delay, that many seconds of game time later on the live controller, and only when
    // the idle economy has run more than a second by then (a burst from a scene that is being
    // torn down or just started is dropped).
    static void AddCurrency(double amount, float delay) {
        T* t = Base::Instance();
        if (delay <= 0 || !t || !t->isActiveAndEnabled()) {
            AddCurrency(amount);
            return;
        }
        t->StartRoutine(AddLater(amount, delay));
    }

    static const std::vector<Milestone>& Milestones() { return Get().milestones; }
    // Both lists hold the index (a stored list longer or shorter than the configuration's
    // answers only for the indices they share).
    static bool HasMilestone(int index) {
        const T* t = Base::Instance();
        return t && index >= 0 && static_cast<size_t>(index) < t->milestones.size() &&
               static_cast<size_t>(index) < t->config.Milestones.size();
    }
    static const Milestone& MilestoneByIndex(int index) {
        return Get().milestones.at(static_cast<size_t>(index));
    }
    static const MilestoneConfig& MilestoneConfigByIndex(int index) {
        return Get().config.Milestones.at(static_cast<size_t>(index));
    }
    static bool Unlocked(int index) {
        return HasMilestone(index) && T::Required(MilestoneConfigByIndex(index)) <= RoundedTotal();
    }
    static bool Collected(int index) {
        return HasMilestone(index) && MilestoneByIndex(index).Collected;
    }
    static bool ReadyToCollect(int index) {
        return HasMilestone(index) && !Collected(index) && Unlocked(index) &&
               (index == 0 || Collected(index - 1));
    }
    static bool IsAnyReadyToCollect() {
        const T* t = Base::Instance();
        for (size_t i = 0; t && i < t->milestones.size(); ++i)
            if (ReadyToCollect(static_cast<int>(i))) return true;
        return false;
    }
    // Pays milestone `index` and marks it collected. A milestone already collected pays nothing
    // again (a second tap in the same frame, a view out of step); one outside the lists is a
    // warning.
    static void CollectMileStone(int index) {
        T* t = Base::Instance();
        if (!t || !HasMilestone(index)) {
            engine::Log::Warning("{} (CollectMileStone): no milestone {}", T::kLogPrefix, index);
            return;
        }
        if (Collected(index)) return;
        T::PayMilestone(MilestoneConfigByIndex(index));
        t->milestones[static_cast<size_t>(index)].Collected = true;
        t->Save();
    }

    // 0 small, 1 big, anything else huge.
    static void OnBundleBought(int type) {
        T* t = Base::Instance();
        if (!t) return;
        ++(type == 0 ? t->timesBoughtSmall : type == 1 ? t->timesBoughtBig : t->timesBoughtHuge);
        t->Save();
    }
    // The caps and counters; 0 without a controller.
    static int MaxBuysSmall() {
        return Read([](const T& t) { return t.config.maxBuysSmall; });
    }
    static int MaxBuysBig() {
        return Read([](const T& t) { return t.config.maxBuysBig; });
    }
    static int MaxBuysHuge() {
        return Read([](const T& t) { return t.config.maxBuysHuge; });
    }
    static int TimesBoughtSmall() {
        return Read([](const T& t) { return t.timesBoughtSmall; });
    }
    static int TimesBoughtBig() {
        return Read([](const T& t) { return t.timesBoughtBig; });
    }
    static int TimesBoughtHuge() {
        return Read([](const T& t) { return t.timesBoughtHuge; });
    }
    // Of a bundle size: 0 small, 1 big, 2 huge.
    static int MaxBuys(int type) {
        return type == 0 ? MaxBuysSmall() : type == 1 ? MaxBuysBig() : MaxBuysHuge();
    }
    static int TimesBought(int type) {
        return type == 0 ? TimesBoughtSmall() : type == 1 ? TimesBoughtBig() : TimesBoughtHuge();
    }

    static void UnlockSkins() {
        if (T* t = Base::Instance()) {
            t->skinsUnlocked = true;
            t->Save();
        }
        UnlockEventSkins(T::kContext);
    }

    // Reads the remote value (or the debug file); false when no configuration could be read.
    bool LoadConfig() {
        if (!debug) LoadRemoteConfig();
        if (!loadedConfig_) LoadDebugConfig();
        return loadedConfig_;
    }
    void LoadRemoteConfig() {
        try {
            const auto remote = platform::RemoteConfigService::Instance().appConfig();
            Config next;
            platform::json::Read(remote ? remote->GetJson(T::kRemoteKey, "{}") : "{}", next);
            Check(next);
            config = std::move(next);
            loadedConfig_ = true;
        } catch (const std::exception& e) {
            engine::Log::Warning("{} (LoadRemoteConfig): Couldn't load remote config ({})",
                                 T::kLogPrefix, e.what());
        }
    }
    void LoadDebugConfig() {
        try {
            Config next;
            platform::json::Read(engine::Resources::ReadText(T::kDebugFile), next);
            Check(next);
            config = std::move(next);
            loadedConfig_ = true;
        } catch (const std::exception& e) {
            engine::Log::Warning("{} (LoadDebugConfig): Couldn't load local config ({})",
                                 T::kLogPrefix, e.what());
        }
    }

    void OnCreate() override {
        Base::OnCreate();
        total += *pending;
        *pending = 0;
    }

  protected:
    // The fields every event's record has; T adds its own after calling these.
    void FillSaveData(SaveRecord& save) const {
        save.Milestones = milestones;
        save.TimesBoughtBig = timesBoughtBig;
        save.TimesBoughtHuge = timesBoughtHuge;
        save.TimesBoughtSmall = timesBoughtSmall;
        save.DidozoSkinUnlocked = skinsUnlocked;
        save.VladSkinUnlocked = skinsUnlocked;
    }
    // Amounts added before loading stay.
    void TakeSaveData(const SaveRecord& save, double storedTotal) {
        milestones = save.Milestones;
        if (storedTotal > 0) total += storedTotal;
        if (save.TimesBoughtSmall > 0) timesBoughtSmall += save.TimesBoughtSmall;
        if (save.TimesBoughtBig > 0) timesBoughtBig += save.TimesBoughtBig;
        if (save.TimesBoughtHuge > 0) timesBoughtHuge += save.TimesBoughtHuge;
        if (save.DidozoSkinUnlocked || save.VladSkinUnlocked) skinsUnlocked = true;
        if (skinsUnlocked) UnlockEventSkins(T::kContext);
    }
    // The configuration, one progress entry per milestone when none was stored, and the dates.
    // A configuration that cannot be read leaves the empty one: the fallback dates of 2021 close
    // the event, and the controller still becomes ready so the record keeps being saved.
    void SetUpEvent() {
        if (!LoadConfig())
            engine::Log::Error("{}: no configuration could be read; the event stays closed",
                               T::kLogPrefix);
        if (milestones.empty()) milestones.assign(config.Milestones.size(), Milestone{});
        StartDate = ParseEventDate(config.StartDate).value_or(T::FallbackStart());
        EndDate = ParseEventDate(config.EndDate).value_or(T::FallbackEnd());
    }
    // The event's skins are the default look while it runs.
    static void SetWardrobeContext(bool active) {
        if (active)
            WardrobeManager::SetEventContext(T::kContext);
        else if (WardrobeManager::GetEventContext() == T::kContext)
            WardrobeManager::SetEventContext(WardrobeEventContext::None);
    }

    template <class F>
    static int Read(F field) {
        const T* t = Base::Instance();
        return t ? field(*t) : 0;
    }
    static T& Get() {
        T* t = Base::Instance();
        if (!t) throw std::logic_error(std::string(T::kLogPrefix) + ": no controller");
        return *t;
    }

  private:
    static void Check(const Config& c) {
        if (const std::string why = ValidationError(c); !why.empty())
            throw platform::FormatError(fmt::format("\"{}\" was refused: {}", T::kRemoteKey, why));
    }
    static engine::Routine<> AddLater(double amount, float delay) {
        co_await engine::Seconds(delay);
        if (EventGameTime() > kEventGameTimeNeeded) AddCurrency(amount);
    }

    bool loadedConfig_ = false;
    static inline engine::ProcessValue<double> pending;
};

}  // namespace dusk
