#pragma once
// Time that does not follow changes of the device clock. One NTP request on a worker thread,
// awaited for at most NtpTimeout seconds of real time by a routine that checks once a frame;
// from then on the time is that answer plus the device uptime, and one line says so. Without a
// usable answer the device clock is used, with a warning and OnTimeRequestError. Also the
// game's daily, weekly and monthly reset instants and the fixed-offset eastern clock.
//
// The main thread never waits for a worker: one stuck in a name lookup that never returns is
// left to finish on its own, holding only its own request, so the fallback and quit are prompt.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "platform/net/NtpClient.h"

namespace dusk {

// A UTC calendar time in 100 ns ticks, the resolution save records store.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;

class DateTimeManager : public engine::Behaviour {
  public:
    static constexpr const char* kDefaultNtpServer = "pool.ntp.org";
    static constexpr int NtpServerPort = 123;
    // The packet's size and first byte; the platform's NTP client has its own, nothing reads these.
    static constexpr int NtpBufferSize = 48;
    static constexpr int NtpHeader = 0x23;
    static constexpr float NtpTimeout = 3.0f;
    // Answers dated before 2000 are asked again this many times before the device clock is used.
    static constexpr int NtpRetryLimit = 3;

    // The pool host: DUSK_NTP_SERVER when set, else kDefaultNtpServer; tests point it at a
    // server of their own. Read when a request starts.
    static std::string NtpServer();
    static uint16_t NtpPort();
    static void SetNtpServer(std::string host, uint16_t port = NtpServerPort);

    // The exchange a request runs on its worker: NtpClient::Query unless a test puts its own
    // (a lookup that hangs, say). An empty function restores it; so does the process reset.
    using Query = std::function<std::optional<platform::NtpTimestamp>(
        const platform::NtpClient::Settings&, const platform::CancelSignal*)>;
    static void SetQuery(Query query);
    // The real-time seconds the wait for an answer counts: the steady clock unless a test puts
    // its own. An empty function restores it; so does the process reset.
    static void SetWaitClock(std::function<double()> clock);

    static inline engine::StaticEvent<> OnTimeInitialized;   // the time became ready
    static inline engine::StaticEvent<> OnTimeRequestError;  // the device clock had to be used

    // Network time advanced by the uptime once ready; the device clock before that.
    static DateTime UtcNow();
    static bool IsReady();
    // UtcNow - 4 hours, all year round.
    static DateTime EstNow();
    // The next daily, weekly and monthly resets after UtcNow.
    static DateTime ResetTime();
    static DateTime ResetTimeWeekly();
    static DateTime ResetTimeMonthly();
    // The same instants after a given UTC time.
    static DateTime DailyResetAfter(DateTime utc);
    static DateTime WeeklyResetAfter(DateTime utc);
    static DateTime MonthlyResetAfter(DateTime utc);
    // The engine's real time since start, in seconds; not paused by the time scale.
    static double GetSystemUptime();

    // .NET-style ticks since 0001-01-01 00:00 UTC, as a stored date-time holds them.
    static int64_t ToTicks(DateTime t);
    static DateTime FromTicks(int64_t ticks);

    ~DateTimeManager() override;

    // Starts one request (abandoning any earlier one of this manager, without waiting for it).
    void RefreshNetworkTimeAsync();
    // Not ready again, and a new request.
    void Reset();
    // Takes `ticks` (see FromTicks) as the time now.
    void SetTime(int64_t ticks);
    // Ends the request in flight, if any.
    void Dispose();

    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

  private:
    struct Request;

    void Refresh(int attempt);
    engine::Routine<> WaitForAnswer(std::shared_ptr<Request> request, int attempt);
    void UseDeviceTime();
    void SetReady(bool ready);
    bool ThreadRunning() const;
    // Asks the worker of the current request to end; never waits for it.
    void StopRequest();
    // The seconds of the wait clock.
    static double WaitClock();

    static inline engine::Ref<DateTimeManager> _instance;

    bool _initialized = false;
    DateTime _ntpDate{};
    double _updateTime = 0;
    double _lastSystemUptime = 0;
    std::shared_ptr<Request> _request;
};

}  // namespace dusk
