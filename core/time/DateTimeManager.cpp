#include "core/time/DateTimeManager.h"
#include "core/time/DeviceClock.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <fmt/chrono.h>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Time.h"
#include "platform/Preferences.h"
#include "platform/net/NtpClient.h"
#include "platform/net/UdpSocket.h"

namespace dusk {

namespace {
using namespace std::chrono;

struct ServerSetting {
    std::mutex mutex;
    std::optional<std::string> host;  // unset: the environment or the default
    uint16_t port = DateTimeManager::NtpServerPort;
    DateTimeManager::Query query;           // unset: NtpClient::Query
    std::function<double()> waitClock;      // unset: the steady clock
    std::function<DateTime()> deviceClock;  // unset: the system clock
};
ServerSetting& Server() {
    // Reset in place: the lock stays.
    static auto server = engine::ProcessValue<ServerSetting>::ResetBy([](ServerSetting& s) {
        std::lock_guard lock(s.mutex);
        s.host.reset();
        s.port = DateTimeManager::NtpServerPort;
        s.query = {};
        s.waitClock = {};
        s.deviceClock = {};
    });
    return *server;
}

constexpr sys_days kNtpEpoch = sys_days{1900y / January / 1};
constexpr sys_days kTicksEpoch = sys_days{1y / January / 1};

// Adding seconds to a date-time rounds to the nearest millisecond.
DateTime AddSeconds(DateTime t, double seconds) {
    return t + duration_cast<Ticks>(milliseconds(std::llround(seconds * 1000.0)));
}

constexpr std::string_view kLatestSeen = "latestTimeSeen";

DateTime SystemUtcNow() {
    std::function<DateTime()> clock;
    {
        auto& s = Server();
        std::lock_guard lock(s.mutex);
        clock = s.deviceClock;
    }
    return clock ? clock() : time_point_cast<Ticks>(system_clock::now());
}

// The device clock, held at the latest moment seen when it was set back.
DateTime DeviceUtcNow() { return std::max(SystemUtcNow(), device_clock::LatestSeen()); }

// Keeps `t` as the latest moment seen when it is later by a second or more than the last kept.
void Keep(DateTime t) {
    static auto kept = engine::ProcessValue<DateTime>::ResetBy([](DateTime& k) { k = {}; });
    if (t < *kept + seconds(1)) return;
    *kept = t;
    if (t <= device_clock::LatestSeen()) return;
    platform::Preferences::SetString(kLatestSeen, std::to_string(DateTimeManager::ToTicks(t)));
}

DateTime DatePart(DateTime t) { return floor<days>(t); }

DateTime FromNtp(platform::NtpTimestamp ts) {
    const double seconds = ts.seconds + ts.fraction / 4294967296.0;
    return AddSeconds(kNtpEpoch, seconds);
}

int YearOf(DateTime t) { return static_cast<int>(year_month_day{floor<days>(t)}.year()); }
}  // namespace

// One request, shared by the manager and its worker, so either may end first. The worker
// writes the answer (or what went wrong, for the main thread to log) before it clears
// `running`, so the main thread that sees the flag cleared also sees them.
struct DateTimeManager::Request {
    std::atomic<bool> running{true};
    std::optional<platform::NtpTimestamp> received;
    std::string warning;
    std::string host;
    platform::CancelSignal cancel;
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

void DateTimeManager::SetQuery(Query query) {
    auto& s = Server();
    std::lock_guard lock(s.mutex);
    s.query = std::move(query);
}

void DateTimeManager::SetWaitClock(std::function<double()> clock) {
    auto& s = Server();
    std::lock_guard lock(s.mutex);
    s.waitClock = std::move(clock);
}

void device_clock::Set(std::function<DateTime()> clock) {
    auto& s = Server();
    std::lock_guard lock(s.mutex);
    s.deviceClock = std::move(clock);
}

DateTime device_clock::AsSet() { return SystemUtcNow(); }

DateTime device_clock::LatestSeen() {
    const std::string text = platform::Preferences::GetString(kLatestSeen);
    int64_t ticks = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // An unreadable or impossible value counts as none rather than freezing the clock.
    if (ec != std::errc{} || end != text.data() + text.size() || ticks <= 0 ||
        ticks > DateTimeManager::ToTicks(DateTime(sys_days{9999y / January / 1})))
        return DateTime{};
    return DateTimeManager::FromTicks(ticks);
}

DateTime device_clock::Now() { return DeviceUtcNow(); }

double DateTimeManager::WaitClock() {
    std::function<double()> clock;
    {
        auto& s = Server();
        std::lock_guard lock(s.mutex);
        clock = s.waitClock;
    }
    if (clock) return clock();
    return duration<double>(steady_clock::now().time_since_epoch()).count();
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
    const DateTime now = AddSeconds(m->_ntpDate, m->_lastSystemUptime - m->_updateTime);
    Keep(now);
    return now;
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
    // The preferences are written with the saves, and at quit by the save store.
    if (_initialized) Keep(UtcNow());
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
    // A worker in a name lookup cannot be woken; it ends on its own, touching only its request.
    if (_request) _request->cancel.Fire();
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
    request->host = settings.host;
    Query query;
    {
        auto& s = Server();
        std::lock_guard lock(s.mutex);
        query = s.query;
    }
    if (!query) query = &platform::NtpClient::Query;
    // Detached: nothing ever waits for it, and it holds its request, never the manager.
    std::thread([request, settings, query] {
        try {
            request->received = query(settings, &request->cancel);
            if (!request->received && !request->cancel.fired())
                request->warning = "Cannot get time via NTP: no answer from " + settings.host;
        } catch (const platform::SocketOpenError& e) {
            request->warning = std::string("Cannot open UDP port: ") + e.what();
        } catch (const std::exception& e) {
            request->warning = std::string("Cannot get time via NTP: ") + e.what();
        }
        request->running.store(false);
    }).detach();
}

engine::Routine<> DateTimeManager::WaitForAnswer(std::shared_ptr<Request> request, int attempt) {
    // Real time: a headless run's frames take no time of their own, and a hung lookup must not
    // be given up on after a few milliseconds.
    const double start = WaitClock();
    while (request->running.load() && WaitClock() - start < NtpTimeout)
        co_await engine::NextFrame();
    if (request != _request) co_return;  // a newer request took over

    const bool finished = !request->running.load();
    if (finished && !request->warning.empty()) engine::Log::Warning("{}", request->warning);
    if (finished && request->received) {
        const DateTime t = FromNtp(*request->received);
        if (YearOf(t) >= 2000) {
            _ntpDate = t;
            _updateTime = GetSystemUptime();
            const auto day = floor<days>(t);
            engine::Log::Info("Network time from NTP server {}: {:%Y-%m-%d} {:%T} UTC",
                              request->host, time_point_cast<seconds>(day),
                              floor<milliseconds>(t - day));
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
    StopRequest();  // a late answer is ignored anyway; the socket closes as the worker ends
    // One reading of each: a second reading of the device clock is later by a little, which is
    // no clock set back.
    const DateTime device = SystemUtcNow();
    const DateTime latest = device_clock::LatestSeen();
    _ntpDate = std::max(device, latest);
    _updateTime = GetSystemUptime();
    SetReady(true);
    engine::Log::Warning("NTP is using device time.");
    if (latest > device)
        engine::Log::Warning(
            "The device clock is {:%Y-%m-%d %T} UTC, before the latest time seen; the time runs on "
            "from {:%Y-%m-%d %T} UTC",
            time_point_cast<seconds>(device), time_point_cast<seconds>(_ntpDate));
    OnTimeRequestError.Raise();
}

}  // namespace dusk
