/*
 * OnCreate calls Begin, which takes the UTC time source, opens a session and makes a first minute
 * check. From then on OnTick adds the elapsed real time to _totalTime, while OnPause closes and
 * reopens the session. Two clocks are in use: engine time since start measures play, and UTC ticks
 * measure pauses and days. SessionEnd stores the total and the closing time, and the next
 * SessionStart reads both back.
 */
#include "online/AnalyticsTimerService.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace dusk::idle_analytics {

namespace {
// UTC values are counted in ticks of 100 nanoseconds: 10,000,000 a second, times 60.
constexpr int64_t kTicksPerMinute = int64_t{600'000'000};

float RealSinceStart() { return static_cast<float>(engine::Time::realSinceStart()); }
}  // namespace

bool AnalyticsTimerService::IsReady() {
    const AnalyticsTimerService* s = Instance();
    return s && s->_isInitialized;
}

void AnalyticsTimerService::OnCreate() {
    Behaviour::OnCreate();
    if (!Instance())
        *instance_ = this;
    else
        engine::Engine::Destroy(object());
    _interval = MinutesInDay;
    Begin(std::make_shared<TimeCheatPrevention>());
}

void AnalyticsTimerService::Begin(std::shared_ptr<TimeCheatPrevention> source) {
    _timeCheatPrevention = std::move(source);
    // Set on the first run only, as 0 means no date yet. It must come before SessionStart, because
    // ReportDays counts from it and skips a zero date.
    if (_firstRunDate.Value() == 0) _firstRunDate.SetValue(_timeCheatPrevention->GetDateTimeUTC());
    _isInitialized = true;
    SessionStart();
    ReportMinutes();
}

void AnalyticsTimerService::SessionStart() {
    if (_isSessionActive) return;
    // Restarting the reference point here keeps the time spent paused out of the total.
    _prevTime = RealSinceStart();
    _totalTime = _totalTimeStorage.Value();
    _lastSessionTime = _lastSessionTimeStorage.Value();
    // Integer division drops the started minute: 4 min 59 s away gives 4 and continues the old
    // session, 5 min gives 5 and opens a new one. With no stored end time the value is 0, so the
    // pause is huge and the first session is counted.
    const int64_t pause =
        (_timeCheatPrevention->GetDateTimeUTC() - _lastSessionTime) / kTicksPerMinute;
    if (pause >= MinSessionPauseMin) {
        _sessionsNum.SetValue(_sessionsNum.Value() + 1);
        ReportDays();
    }
    _isSessionActive = true;
}

void AnalyticsTimerService::OnTick() {
    if (!_isSessionActive || !_isInitialized) return;
    const float now = RealSinceStart();
    _totalTime += now - _prevTime;
    _prevTime = now;
    ReportMinutes();
}

void AnalyticsTimerService::ReportMinutes() {
    const int minute = static_cast<int>(_totalTime / SecondsPerMinute);
    // A total of 125 s gives minute 2, raised once and then held back by the stored value until
    // 180 s. Minute 59 is the last one reported.
    if (minute >= MaxTrackingMinutes || minute == _lastReportedMinutes.Value()) return;
    _lastReportedMinutes.SetValue(minute);
    OnMinutePassed.Raise(minute, _sessionsNum.Value());
}

void AnalyticsTimerService::ReportDays() {
    if (_firstRunDate.Value() == 0) return;
    const int64_t minutes =
        (_timeCheatPrevention->GetDateTimeUTC() - _firstRunDate.Value()) / kTicksPerMinute;
    // With the default interval, 2,900 minutes since the first run give day 2. Days are checked
    // only when a new session opens, so a player back after three days raises day 3 alone.
    const int day = static_cast<int>(minutes / _interval);
    if (_lastReportedDay.Value() >= day) return;
    _lastReportedDay.SetValue(day);
    OnDayPassed.Raise(day, static_cast<int>(_totalTime / SecondsPerMinute), _sessionsNum.Value());
}

void AnalyticsTimerService::SessionEnd() {
    if (!_isSessionActive) return;
    _totalTimeStorage.SetValue(_totalTime);
    _lastSessionTimeStorage.SetValue(_timeCheatPrevention->GetDateTimeUTC());
    _isSessionActive = false;
}

void AnalyticsTimerService::OnPause(bool paused) {
    if (!_isInitialized) return;
    if (paused)
        SessionEnd();
    else
        SessionStart();
}

void AnalyticsTimerService::Shutdown() {
    if (Instance() == this) SessionEnd();
}

void AnalyticsTimerService::OnDestroy() {
    if (Instance()) Shutdown();
    Behaviour::OnDestroy();
}

void AnalyticsTimerService::CheatReset() {
    if (AnalyticsTimerService* s = Instance()) {
        s->_firstRunDate.Clear();
        s->_totalTimeStorage.Clear();
        s->_lastReportedMinutes.Clear();
        s->_sessionsNum.Clear();
        s->_lastReportedDay.Clear();
        s->_lastSessionTimeStorage.Clear();
        s->Shutdown();
        return;
    }
    // With no instance to clear its values, the stored keys are deleted directly. They must match
    // the key strings of the StoredValue fields in the header.
    for (const char* key :
         {"AnalyticsTimerService.firstRunDate", "AnalyticsTimerService.totalTime",
          "AnalyticsTimerService.lastReportedMinutes", "AnalyticsTimerService.numSessions",
          "AnalyticsTimerService.lastReportedDay", "AnalyticsTimerService.lastSessionTimeStorage"})
        platform::Preferences::Delete(key);
}

}  // namespace dusk::idle_analytics
