#pragma once
// Counts play sessions (a return after a pause of at least five minutes starts a new one), adds
// up the real time of active sessions over the installation's life, and raises OnMinutePassed
// for each new whole minute of that time in the first hour and OnDayPassed for each new day
// since the first run. Its state is kept in the preferences through StoredValue.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Reset.h"
#include "online/StoredValue.h"
#include "online/TimeCheatPrevention.h"

namespace dusk::idle_analytics {

class AnalyticsTimerService : public engine::Behaviour {
  public:
    static constexpr int MaxTrackingMinutes = 60;
    static constexpr int MinSessionPauseMin = 5;
    static constexpr int MinutesInDay = 1440;
    static constexpr int SecondsPerMinute = 60;

    StoredValue<int64_t> _firstRunDate{"AnalyticsTimerService.firstRunDate", 0};
    StoredValue<int32_t> _lastReportedDay{"AnalyticsTimerService.lastReportedDay", 0};
    StoredValue<int32_t> _lastReportedMinutes{"AnalyticsTimerService.lastReportedMinutes", 0};
    StoredValue<int64_t> _lastSessionTimeStorage{"AnalyticsTimerService.lastSessionTimeStorage", 0};
    StoredValue<int32_t> _sessionsNum{"AnalyticsTimerService.numSessions", 0};
    StoredValue<double> _totalTimeStorage{"AnalyticsTimerService.totalTime", 0};
    int _interval = MinutesInDay;
    bool _isInitialized = false;
    bool _isSessionActive = false;
    int64_t _lastSessionTime = 0;
    float _prevTime = 0;
    std::shared_ptr<TimeCheatPrevention> _timeCheatPrevention;
    double _totalTime = 0;

    // (currentMinute, sessionNum) and (daysNumber, minutes played, sessionNum).
    static inline engine::StaticEvent<int, int> OnMinutePassed;
    static inline engine::StaticEvent<int, int, int> OnDayPassed;

    static AnalyticsTimerService* Instance() { return instance_->get(); }
    // False without an instance.
    static bool IsReady();
    static void CheatReset();

    void Begin(std::shared_ptr<TimeCheatPrevention> source);
    void SessionStart();
    void SessionEnd();
    void ReportMinutes();
    void ReportDays();
    void Shutdown();
    void SetDayInterval(int interval) { _interval = interval <= 0 ? MinutesInDay : interval; }

    void OnCreate() override;
    void OnTick() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

  private:
    static inline engine::ProcessValue<engine::Ref<AnalyticsTimerService>> instance_;
};

}  // namespace dusk::idle_analytics
