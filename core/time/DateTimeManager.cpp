#include "core/time/DateTimeManager.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Time.h"
#include "platform/net/NtpClient.h"
#include "platform/net/UdpSocket.h"

namespace dusk {

namespace {
using namespace std::chrono;

struct ServerSetting {
    std::mutex mutex;
    std::optional<std::string> host;  // unset: the environment or the default
    uint16_t port = DateTimeManager::NtpServerPort;
};
ServerSetting& Server() {
    // Reset in place: the lock stays.
    static auto server = engine::ProcessValue<ServerSetting>::ResetBy([](ServerSetting& s) {
        std::lock_guard lock(s.mutex);
        s.host.reset();
        s.port = DateTimeManager::NtpServerPort;
    });
    return *server;
}

constexpr sys_days kNtpEpoch = sys_days{1900y / January / 1};
constexpr sys_days kTicksEpoch = sys_days{1y / January / 1};

// Adding seconds to a date-time rounds to the nearest millisecond.
DateTime AddSeconds(DateTime t, double seconds) {
    return t + duration_cast<Ticks>(milliseconds(std::llround(seconds * 1000.0)));
}

DateTime DeviceUtcNow() { return time_point_cast<Ticks>(system_clock::now()); }

DateTime DatePart(DateTime t) { return floor<days>(t); }

DateTime FromNtp(platform::NtpTimestamp ts) {
    const double seconds = ts.seconds + ts.fraction / 4294967296.0;
    return AddSeconds(kNtpEpoch, seconds);
}

int YearOf(DateTime t) { return static_cast<int>(year_month_day{floor<days>(t)}.year()); }
}  // namespace

// One request: the worker writes the answer before it clears `running`, so the main thread
// that sees the flag cleared also sees the answer.
struct DateTimeManager::Request {
    std::atomic<bool> running{true};
    std::optional<platform::NtpTimestamp> received;
    platform::CancelSignal cancel;
    std::thread thread;
};

// --- settings ----------------------------------------------------------------------------

std::string DateTimeManager::NtpServer() {
    auto& s = Server();
    std::lock_guard lock(s.mutex);
    if (s.host) return *s.host;
    const char* env = std::getenv("DUSK_NTP_SERVER");
    return env && *env ? env : kDefaultNtpServer;
}

uint16_t DateTimeManager::NtpPort() {
    auto& s = Server();
    std::lock_guard lock(s.mutex);
    return s.port;
}

void DateTimeManager::SetNtpServer(std::string host, uint16_t port) {
    auto& s = Server();
    std::lock_guard lock(s.mutex);
    s.host = std::move(host);
    s.port = port;
}

// --- clocks ------------------------------------------------------------------------------

double DateTimeManager::GetSystemUptime() { return engine::Time::realSinceStart(); }

bool DateTimeManager::IsReady() {
    DateTimeManager* m = _instance.get();
    return m && m->_initialized;
}

DateTime DateTimeManager::UtcNow() {
    DateTimeManager* m = _instance.get();
    if (!m || !m->_initialized) return DeviceUtcNow();
    m->_lastSystemUptime = GetSystemUptime();
    return AddSeconds(m->_ntpDate, m->_lastSystemUptime - m->_updateTime);
}

DateTime DateTimeManager::EstNow() { return UtcNow() - hours(4); }

DateTime DateTimeManager::ResetTime() { return DailyResetAfter(UtcNow()); }
DateTime DateTimeManager::ResetTimeWeekly() { return WeeklyResetAfter(UtcNow()); }
DateTime DateTimeManager::ResetTimeMonthly() { return MonthlyResetAfter(UtcNow()); }

DateTime DateTimeManager::DailyResetAfter(DateTime utc) {
    return DatePart(utc) + days(1) + hours(4);
}

DateTime DateTimeManager::WeeklyResetAfter(DateTime utc) {
    // The weekday is the eastern clock's (Sunday 0), the rest is UTC.
    const int d = static_cast<int>(weekday{floor<days>(utc - hours(4))}.c_encoding());
    return DatePart(utc + days(1 - d)) + days(7) + hours(4);
}

DateTime DateTimeManager::MonthlyResetAfter(DateTime utc) {
    const year_month_day ymd{floor<days>(utc)};
    const year_month next = year_month{ymd.year(), ymd.month()} + months(1);
    return sys_days{next / 1} + hours(4);
}

int64_t DateTimeManager::ToTicks(DateTime t) { return (t - kTicksEpoch).count(); }

DateTime DateTimeManager::FromTicks(int64_t ticks) { return DateTime(kTicksEpoch) + Ticks(ticks); }

// --- lifecycle ---------------------------------------------------------------------------

DateTimeManager::~DateTimeManager() { StopRequest(); }

void DateTimeManager::OnCreate() {
    Behaviour::OnCreate();
    _instance = this;
    if (!ThreadRunning()) RefreshNetworkTimeAsync();
}

void DateTimeManager::OnPause(bool paused) {
    Behaviour::OnPause(paused);
    if (paused) return;
    // The uptime counter went backwards: the reference no longer holds.
    if (_initialized && GetSystemUptime() < _lastSystemUptime && !ThreadRunning())
        RefreshNetworkTimeAsync();
}

void DateTimeManager::OnQuit() {
    Behaviour::OnQuit();
    StopRequest();
}

void DateTimeManager::OnDestroy() {
    Behaviour::OnDestroy();
    StopRequest();
}

void DateTimeManager::Dispose() {
    if (_request) _request->cancel.Fire();
}

void DateTimeManager::Reset() {
    SetReady(false);
    Dispose();
    RefreshNetworkTimeAsync();
}

void DateTimeManager::SetTime(int64_t ticks) {
    _updateTime = GetSystemUptime();
    _ntpDate = FromTicks(ticks);
    SetReady(true);
}

void DateTimeManager::SetReady(bool ready) {
    if (_initialized == ready) return;
    _initialized = ready;
    if (ready) OnTimeInitialized.Raise();
}

bool DateTimeManager::ThreadRunning() const { return _request && _request->running.load(); }

void DateTimeManager::StopRequest() {
    if (!_request) return;
    _request->cancel.Fire();
    if (_request->thread.joinable()) _request->thread.join();
}

// --- the request -------------------------------------------------------------------------

void DateTimeManager::RefreshNetworkTimeAsync() { Refresh(0); }

void DateTimeManager::Refresh(int attempt) {
    StopRequest();
    auto request = std::make_shared<Request>();
    _request = request;
    StartRoutine(WaitForAnswer(request, attempt), "WaitForNetworkTime");

    platform::NtpClient::Settings settings{NtpServer(), NtpPort(),
                                           milliseconds(static_cast<int64_t>(NtpTimeout * 1000))};
    request->thread = std::thread([request, settings] {
        try {
            request->received = platform::NtpClient::Query(settings, &request->cancel);
            if (!request->received && !request->cancel.fired())
                engine::Log::Warning("Cannot get time via NTP: no answer from {}", settings.host);
        } catch (const platform::SocketOpenError& e) {
            engine::Log::Warning("Cannot open UDP port: {}", e.what());
        } catch (const std::exception& e) {
            engine::Log::Warning("Cannot get time via NTP: {}", e.what());
        }
        request->running.store(false);
    });
}

engine::Routine<> DateTimeManager::WaitForAnswer(std::shared_ptr<Request> request, int attempt) {
    const double start = GetSystemUptime();
    while (request->running.load() && GetSystemUptime() - start < NtpTimeout)
        co_await engine::NextFrame();
    if (request != _request) co_return;  // a newer request took over

    if (!request->running.load() && request->received) {
        const DateTime t = FromNtp(*request->received);
        if (YearOf(t) >= 2000) {
            _ntpDate = t;
            _updateTime = GetSystemUptime();
            SetReady(true);
            co_return;
        }
        if (attempt < NtpRetryLimit) {
            Refresh(attempt + 1);
            engine::Log::Warning("Something went wrong. Retrying...");
            co_return;
        }
    }
    UseDeviceTime();
}

void DateTimeManager::UseDeviceTime() {
    StopRequest();  // a late answer is ignored anyway; free the socket now
    _ntpDate = DeviceUtcNow();
    _updateTime = GetSystemUptime();
    SetReady(true);
    engine::Log::Warning("NTP is using device time.");
    OnTimeRequestError.Raise();
}

}  // namespace dusk
