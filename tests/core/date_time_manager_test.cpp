// Network time against a loopback NTP server of the test's own, the device-clock fallback
// (after real seconds, and prompt with a name lookup that hangs), and the daily, weekly and
// monthly reset instants across month and year ends.
#include "core/time/DateTimeManager.h"
#include "core/time/DeviceClock.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "platform/Preferences.h"
#include "tests/core/LoopbackNtpServer.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

using namespace std::chrono;
using test::AnswerSpec;
using test::LoopbackNtpServer;
using test::MakeAnswer;
using test::Reply;
using test::ToNtp;

// Builds a UTC instant from a calendar date by turning it into days since 1970 and adding the time
// of day. Parts left out count as zero, so At(d, hours(4)) is 04:00:00.000 on that date.
DateTime At(year_month_day d, hours h, minutes m = minutes(0), seconds s = seconds(0),
            milliseconds ms = milliseconds(0)) {
    return DateTime(sys_days{d}) + h + m + s + ms;
}

// The odd minutes, seconds and milliseconds are there so that an answer that loses or rounds its
// fraction no longer compares equal.
const DateTime kServerTime =
    At(2024y / March / 5, hours(12), minutes(34), seconds(56), milliseconds(789));
// More than twelve years from kServerTime, so accepting a reply that carries it cannot pass for
// the right answer.
const DateTime kOtherTime = At(2011y / June / 1, hours(0));

// Counts lines equal to the whole text; a line that only contains it does not count.
int Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}
bool AnyStartsWith(const std::vector<std::string>& lines, const std::string& prefix) {
    // rfind with start position 0 can match only at the front of the line, which makes it a prefix
    // test that does not search the rest.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}
// Device-clock readings: the test cannot move the device clock, so allow for the run time.
bool NearDeviceClock(DateTime t) {
    // The cast brings the system clock to the Ticks resolution of DateTime before subtracting. The
    // difference may go either way, by less than ten seconds.
    return std::chrono::abs(t - time_point_cast<Ticks>(system_clock::now())) < seconds(10);
}

// A name lookup that does not return until the test lets it: like getaddrinfo, it takes no
// notice of the request's cancel signal.
class HungLookup {
  public:
    HungLookup() = default;
    HungLookup(const HungLookup&) = delete;
    HungLookup& operator=(const HungLookup&) = delete;
    // Releases first and waits second; the other way round the wait would run to its five-second
    // limit whenever a lookup still hangs.
    ~HungLookup() {
        Release();
        WaitUntilFinished();
    }

    DateTimeManager::Query Query() const {
        // The closure holds its own reference to the state rather than a pointer to this object,
        // so a worker that outlives the HungLookup still has a valid mutex and counters. Whether
        // released or timed out it returns nullopt, so it counts as a failed request.
        return
            [s = state_](const platform::NtpClient::Settings&,
                         const platform::CancelSignal*) -> std::optional<platform::NtpTimestamp> {
                ++s->started;
                {
                    std::unique_lock lock(s->mutex);
                    // The predicate makes a Release that came before the wait count, and ignores
                    // spurious wake-ups. Since released is not set back to false, later lookups
                    // return at once. The twenty seconds bound the hang if a test never calls
                    // Release.
                    s->wake.wait_for(lock, seconds(20), [&] { return s->released; });
                }
                ++s->finished;
                return std::nullopt;
            };
    }
    void Release() {
        {
            // The flag changes under the mutex the lookups wait with. Otherwise a lookup that had
            // just found it false, but was not yet asleep, could miss the notification.
            std::lock_guard lock(state_->mutex);
            state_->released = true;
        }
        // Wakes all waiters, because several lookups can hang on the same state at once.
        state_->wake.notify_all();
    }
    // Until `n` lookups have started, at most a few seconds (threads start when they start).
    void WaitUntilStarted(int n) const {
        // Returns quietly when the time is up, so a caller that depends on the count has to check
        // started() afterwards.
        WaitUntil([&] { return state_->started.load() >= n; });
    }
    // Lets every started lookup end before the test goes on.
    void WaitUntilFinished() const {
        // Compares with the lookups started so far: with none started it returns at once, and a
        // worker that has not yet entered its lookup is not waited for. Call WaitUntilStarted
        // first where the number matters.
        WaitUntil([&] { return state_->finished.load() >= state_->started.load(); });
    }
    int started() const { return state_->started.load(); }
    int finished() const { return state_->finished.load(); }

  private:
    // Polls every millisecond until the condition holds or five seconds have passed. The steady
    // clock keeps that limit independent of changes to the system time.
    template <class F>
    static void WaitUntil(F done) {
        const auto giveUp = steady_clock::now() + seconds(5);
        while (!done() && steady_clock::now() < giveUp)
            std::this_thread::sleep_for(milliseconds(1));
    }

    // The flag is guarded by the mutex, while the two counters are atomic so that the test can
    // read them without taking it.
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        bool released = false;
        std::atomic<int> started{0};
        std::atomic<int> finished{0};
    };
    // Shared with each query closure; the last owner frees it, be it the test or a late worker.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Counts the two time events and starts each test in an empty scene without a DateTimeManager; a
// test adds one with Create once its query and clocks are in place.
class DateTimeManagerTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        initialized = errors = 0;
        DateTimeManager::OnTimeInitialized.AddLambda([this] { ++initialized; });
        DateTimeManager::OnTimeRequestError.AddLambda([this] { ++errors; });
    }

    // Sets the server address before the component exists, so that its first request already goes
    // there. Each call adds another object to the active scene, and the reference belongs to that
    // scene.
    DateTimeManager& Create(uint16_t port) {
        DateTimeManager::SetNtpServer("127.0.0.1", port);
        return engine::Scenes::Active()->CreateObject("Time").AddComponent<DateTimeManager>();
    }

    // The wait counts the test's clock from now on, which moves only when the test moves it.
    void UseTestClock() {
        // The closure reads the field through this, so a plain assignment to waitClock moves the
        // clock. Call it before Create, so that the wait begins at the test clock's zero.
        DateTimeManager::SetWaitClock([this] { return waitClock; });
    }

    // Frames that take no uptime, so only a real answer (or a failed request) ends the wait.
    static void PumpUntilReady() {
        // The limit of five real seconds is longer than the three-second wait for an answer,
        // leaving room for the fallback too. Running out is not reported here, so callers check
        // IsReady themselves.
        const auto giveUp = steady_clock::now() + seconds(5);
        while (!DateTimeManager::IsReady() && steady_clock::now() < giveUp) {
            RunFrames(1, 0.0);
            // Yields to the worker and server threads; without it the loop would spin through
            // empty frames.
            std::this_thread::sleep_for(milliseconds(1));
        }
    }

    int initialized = 0;
    int errors = 0;
    double waitClock = 0;
};

// One exchange and its expected outcome. The defaults describe a request answered at the first
// attempt, so a row names only what differs.
struct ExchangeCase {
    const char* name;
    // Receives the index of the request, from 0, and its bytes, and returns the packets to send
    // back in order. Left empty, it stands for a server that never replies.
    LoopbackNtpServer::Responder responder;
    bool closedPort = false;
    bool deviceTime = false;  // else kServerTime
    // Requests the test's server receives, the first one included, hence retries + 1 where the
    // server is reached and 0 with the closed port.
    int requests = 1;
    int retries = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name for the parameter;
// otherwise it would dump the struct's bytes.
void PrintTo(const ExchangeCase& c, std::ostream* os) { *os << c.name; }

Reply Good(const test::Bytes& req) { return {MakeAnswer(req, {ToNtp(kServerTime)})}; }
// An all-zero timestamp is the start of 1900 in the first NTP era, so the answer is well formed
// but carries a time before 2000.
Reply Pre2000(const test::Bytes& req) { return {MakeAnswer(req, {{0, 0}})}; }

const ExchangeCase kExchanges[] = {
    {"good answer", [](int, const test::Bytes& req) { return std::vector{Good(req)}; }},
    {"lookalikes ignored until the real answer",
     [](int, const test::Bytes& req) {
         // Each lookalike carries this wrong time and differs from a good answer in one respect.
         // If one check were dropped, the clock would read 2011 and the comparison with
         // kServerTime would fail. The good reply comes last, and the request count stays at 1
         // because ignoring a packet does not ask again.
         const auto other = ToNtp(kOtherTime);
         return std::vector<Reply>{
             {MakeAnswer(req, {.transmit = other, .echoOrigin = false})},  // spoofed origin
             {MakeAnswer(req, {.transmit = other, .mode = 3})},            // a client's packet
             {MakeAnswer(req, {.transmit = other, .stratum = 0})},         // kiss-o'-death
             {MakeAnswer(req, {.transmit = other, .stratum = 16})},        // unsynchronised
             {MakeAnswer(req, {.transmit = other, .size = 47})},           // too short
             {MakeAnswer(req, {.transmit = other}), true},                 // another sender
             Good(req),
         };
     }},
    {"answer before 2000 asked again",
     [](int i, const test::Bytes& req) { return std::vector{i == 0 ? Pre2000(req) : Good(req)}; },
     false, false, 2, 1},
    {"answers before 2000 give up after the retry limit",
     [](int, const test::Bytes& req) { return std::vector{Pre2000(req)}; }, false, true,
     DateTimeManager::NtpRetryLimit + 1, DateTimeManager::NtpRetryLimit},
    {"nothing listens", {}, true, true, 0, 0},
};

class DateTimeExchangeTest : public DateTimeManagerTest,
                             public ::testing::WithParamInterface<ExchangeCase> {};

// Runs one row to readiness and then compares the clock, both events, the log and the server's
// request count, so a right time reached by the wrong path fails too.
TEST_P(DateTimeExchangeTest, EndsWithTheRightClock) {
    const ExchangeCase& c = GetParam();
    SCOPED_TRACE(c.name);
    // The server runs even in the closed-port row, where it gets no traffic; that is how the
    // expected count of 0 requests is checked.
    LoopbackNtpServer server(
        c.responder ? c.responder : [](int, const test::Bytes&) { return std::vector<Reply>{}; });
    // The component is pointed at a port without a listener in that row, so the request fails
    // instead of waiting for silence to run out.
    Create(c.closedPort ? LoopbackNtpServer::ClosedPort() : server.port());
    PumpUntilReady();

    ASSERT_TRUE(DateTimeManager::IsReady());
    const auto log = LogTexts();
    if (c.deviceTime) {
        EXPECT_TRUE(NearDeviceClock(DateTimeManager::UtcNow()));
    } else {
        // Exact equality is possible because PumpUntilReady runs frames of zero length, so no
        // uptime is added to the network time.
        EXPECT_EQ(DateTimeManager::UtcNow(), kServerTime);
    }
    EXPECT_EQ(Count(log, "NTP is using device time."), c.deviceTime ? 1 : 0);
    EXPECT_EQ(Count(log, "Network time from NTP server 127.0.0.1: 2024-03-05 12:34:56.789 UTC"),
              c.deviceTime ? 0 : 1);
    // Fires once on either path: the device-clock fallback also counts as initialised.
    EXPECT_EQ(initialized, 1);
    // A retry is not an error by itself. The row answered at the second request expects 1 retry
    // and 0 errors, while the row that uses up its retries expects a single error.
    EXPECT_EQ(errors, c.deviceTime ? 1 : 0);
    EXPECT_EQ(server.requests(), c.requests);
    EXPECT_EQ(Count(log, "Something went wrong. Retrying..."), c.retries);
    if (c.closedPort) {
        EXPECT_TRUE(AnyStartsWith(log, "Cannot get time via NTP: "));
    }
}

INSTANTIATE_TEST_SUITE_P(Loopback, DateTimeExchangeTest, ::testing::ValuesIn(kExchanges));

// The wait counts real time: a headless run's frames (ten seconds of them here) take none.
TEST_F(DateTimeManagerTest, NoAnswerFallsBackToTheDeviceClockAfterThreeRealSeconds) {
    // Clock and query are set before Create, because the component's first request already uses
    // them.
    UseTestClock();
    HungLookup lookup;
    DateTimeManager::SetQuery(lookup.Query());
    Create(LoopbackNtpServer::ClosedPort());
    // 600 frames of 1/60 s are ten seconds of game time, while waitClock is still 0.
    RunFrames(600, 1.0 / 60);
    EXPECT_FALSE(DateTimeManager::IsReady()) << "frame time is not real time";
    // 2.9 and 3.1 bracket the three-second limit closely, so a limit moved by more than a tenth of
    // a second fails one of the two checks.
    waitClock = 2.9;
    RunFrames(1);
    EXPECT_FALSE(DateTimeManager::IsReady());
    EXPECT_TRUE(NearDeviceClock(DateTimeManager::UtcNow()));  // the device clock meanwhile
    waitClock = 3.1;
    RunFrames(1);
    ASSERT_TRUE(DateTimeManager::IsReady());
    EXPECT_TRUE(NearDeviceClock(DateTimeManager::UtcNow()));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(Count(LogTexts(), "NTP is using device time."), 1);
    // Far past the limit, further frames must not report the error again or start another request.
    waitClock = 100;
    RunFrames(200, 1.0 / 60);
    EXPECT_EQ(errors, 1);
    // The worker may not have entered the lookup yet, since the test clock takes hardly any real
    // time; without this wait the count could still be 0.
    lookup.WaitUntilStarted(1);
    EXPECT_EQ(lookup.started(), 1) << "no second request";
}

// A worker stuck in a name lookup is never waited for: the fallback comes after three seconds
// and quitting is immediate, while the lookup still hangs.
TEST_F(DateTimeManagerTest, AHungNameLookupHoldsUpNeitherTheFallbackNorQuit) {
    UseTestClock();
    HungLookup lookup;
    DateTimeManager::SetQuery(lookup.Query());
    Create(LoopbackNtpServer::ClosedPort());
    RunFrames(2);
    // Half a second past the limit on the test clock, while the lookup can hang for up to twenty
    // real seconds, so being ready here cannot come from the lookup ending.
    waitClock = 3.5;
    RunFrames(1);
    ASSERT_TRUE(DateTimeManager::IsReady());
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(lookup.finished(), 0) << "the fallback did not wait for the lookup";

    // The new component starts the second lookup and its Reset the third, while the first still
    // hangs.
    DateTimeManager& again = Create(LoopbackNtpServer::ClosedPort());
    again.Reset();  // a second request while the first still hangs
    // All three must be inside the lookup before quitting, or the check would not cover a worker
    // that hangs.
    lookup.WaitUntilStarted(3);
    engine::Engine::Get().Quit();
    EXPECT_EQ(lookup.finished(), 0) << "quitting did not wait for the lookups";
    EXPECT_EQ(lookup.started(), 3);
    // Released only after the checks on quitting. The wait then covers exactly the three lookups
    // already started.
    lookup.Release();
    lookup.WaitUntilFinished();
    EXPECT_EQ(lookup.finished(), 3) << "the abandoned workers end on their own";
}

TEST_F(DateTimeManagerTest, NetworkTimeAdvancesWithUptimeOnly) {
    LoopbackNtpServer server([](int, const test::Bytes& req) { return std::vector{Good(req)}; });
    Create(server.port());
    PumpUntilReady();
    ASSERT_EQ(DateTimeManager::UtcNow(), kServerTime);
    // 12:34:56.789 plus 2.5 s gives 12:34:59.289.
    RunFrames(150, 1.0 / 60);  // 2.5 s of uptime, however long the test really took
    EXPECT_EQ(DateTimeManager::UtcNow(), kServerTime + milliseconds(2500));
    // The expected offset is a fixed four hours, giving 08:34:59.289. By the same offset the 04:00
    // UTC resets fall on midnight of this clock.
    EXPECT_EQ(DateTimeManager::EstNow(), kServerTime + milliseconds(2500) - hours(4));
}

TEST_F(DateTimeManagerTest, ResetAsksAgain) {
    LoopbackNtpServer server([](int, const test::Bytes& req) { return std::vector{Good(req)}; });
    DateTimeManager& m = Create(server.port());
    PumpUntilReady();
    ASSERT_TRUE(DateTimeManager::IsReady());
    m.Reset();
    // Reset drops readiness at once, before the new answer arrives; otherwise the second
    // PumpUntilReady would return without running a frame.
    EXPECT_FALSE(DateTimeManager::IsReady());
    PumpUntilReady();
    EXPECT_TRUE(DateTimeManager::IsReady());
    EXPECT_EQ(server.requests(), 2);
    // The initialised event fires again for the second answer, so its listeners must cope with
    // repeated calls.
    EXPECT_EQ(initialized, 2);
    EXPECT_EQ(errors, 0);
}

TEST_F(DateTimeManagerTest, QuitEndsAWaitingRequestAtOnce) {
    LoopbackNtpServer silent([](int, const test::Bytes&) { return std::vector<Reply>{}; });
    Create(silent.port());
    // Gives the request two frames to get under way, so that Quit meets one that is waiting for an
    // answer.
    RunFrames(2);
    const auto start = steady_clock::now();
    engine::Engine::Get().Quit();  // must neither hang for the socket's time limit nor crash
    // Two seconds is below the three-second wait for an answer, so a Quit that sat through that
    // wait would fail.
    EXPECT_LT(steady_clock::now() - start, seconds(2));
}

// Starts of the game on a device clock the test sets, each a fresh process on one data
// folder: the clock read at each start and the next daily reset then.
class DeviceClockRestarts : public DateTimeManagerTest {
  protected:
    void SetUp() override {
        DateTimeManagerTest::SetUp();
        // The process id keeps parallel test runs apart, the counter the tests within one process.
        dir = std::filesystem::temp_directory_path() /
              ("dusk_clock_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        oldDir = engine::Application::dataDirOverride;
        // Has to be in place before Start resets the engine, as the preferences are then read from
        // this folder.
        engine::Application::dataDirOverride = dir.string();
    }
    void TearDown() override {
        // The base class tears down while the override still points at the temporary folder; only
        // then is the earlier setting restored and the folder deleted.
        DateTimeManagerTest::TearDown();
        engine::Application::dataDirOverride = oldDir;
        std::filesystem::remove_all(dir);
    }
    // Plays one launch: resets the engine, fixes the device clock at the given moment, lets the
    // query fail at once so that the fallback comes promptly, and returns the clock and daily
    // reset as read. The clock is set after the reset and before Create, so the new manager starts
    // on it.
    std::pair<DateTime, DateTime> Start(DateTime device) {
        engine::Engine::Get().Reset();  // a new process: the preferences are read again
        LoadEmptyScene();
        device_clock::Set([device] { return device; });
        DateTimeManager::SetQuery(
            [](const platform::NtpClient::Settings&, const platform::CancelSignal*) {
                return std::optional<platform::NtpTimestamp>{};
            });
        Create(LoopbackNtpServer::ClosedPort());
        PumpUntilReady();
        EXPECT_TRUE(DateTimeManager::IsReady());
        // Braced initialisers are evaluated left to right, so the clock is read before the reset
        // time.
        const std::pair<DateTime, DateTime> seen{DateTimeManager::UtcNow(),
                                                 DateTimeManager::ResetTime()};
        // Without this the latest moment seen might not reach the folder, and the next Start would
        // have nothing to compare its clock with.
        platform::Preferences::Flush();  // as the next save write does
        return seen;
    }
    static inline std::atomic<int> counter{0};
    std::filesystem::path dir;
    std::string oldDir;
};

TEST_F(DeviceClockRestarts, AClockSetBackNeverReadsBeforeTheLatestMomentSeen) {
    const DateTime base = At(2026y / June / 1, hours(5));
    struct Case {
        const char* name;
        // The expected readings are the running maximum of the device offsets: 3, 1, 3 days read
        // as 3, 3, 3.
        std::vector<Ticks> device;  // after base, one per start
        std::vector<Ticks> seen;
    } cases[] = {
        {"+3 d, back 2 d, +3 d", {days(3), days(1), days(3)}, {days(3), days(3), days(3)}},
        {"a day back over a daily reset",
         {days(1), days(0), days(1) + hours(1)},
         {days(1), days(1), days(1) + hours(1)}},
        {"forward only", {hours(1), hours(30)}, {hours(1), hours(30)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder so that the latest moment of the previous case does not hold back the
        // clock of this one.
        std::filesystem::remove_all(dir);
        for (size_t i = 0; i < c.device.size(); ++i) {
            const auto [now, reset] = Start(base + c.device[i]);
            EXPECT_LT(std::chrono::abs(now - (base + c.seen[i])), seconds(10)) << i;
            // With the clock back on 1 June 05:00 after a start on 2 June, the reset must stay at
            // 3 June 04:00 and not return to 2 June. The base at 05:00 is an hour past the reset
            // time, so a few seconds do not change the expected date.
            EXPECT_EQ(reset, DateTimeManager::DailyResetAfter(base + c.seen[i])) << i;
        }
    }
}

// A device clock that runs on between two readings was not set back: the warning is kept for
// a clock that reads before the latest moment seen.
TEST_F(DeviceClockRestarts, OnlyAClockSetBackIsWarnedOf) {
    const DateTime t0 = At(2026y / June / 1, hours(5));
    // Counts log lines that contain the phrase anywhere, since the rest of the message may vary.
    auto warnings = [] {
        int n = 0;
        for (const std::string& t : LogTexts())
            n += t.find("before the latest time seen") != std::string::npos;
        return n;
    };
    Start(t0);
    // Repeats the steps of Start by hand, because Start installs a clock that stands still and
    // this launch needs one that moves.
    engine::Engine::Get().Reset();
    LoadEmptyScene();
    auto ticking = std::make_shared<DateTime>(t0 + hours(1));
    // Each reading is a millisecond after the one before, so two readings in a row always differ.
    // The closure shares ownership of the value, which keeps it alive as long as the clock is
    // installed.
    device_clock::Set([ticking] { return *ticking += milliseconds(1); });
    DateTimeManager::SetQuery(
        [](const platform::NtpClient::Settings&, const platform::CancelSignal*) {
            return std::optional<platform::NtpTimestamp>{};
        });
    Create(LoopbackNtpServer::ClosedPort());
    PumpUntilReady();
    EXPECT_EQ(warnings(), 0) << "a clock running on";
    DateTimeManager::UtcNow();  // seen, and kept as the next save write keeps it
    platform::Preferences::Flush();
    // t0 lies an hour before the moment just stored, so this launch must warn, and only once
    // although the clock is read repeatedly.
    Start(t0);
    EXPECT_EQ(warnings(), 1) << "a clock set back";
}

TEST_F(DeviceClockRestarts, NetworkTimeIsTakenAsItComesAndCountsAsSeen) {
    // More than two years after kServerTime, so a network time held to the latest moment seen
    // would show up as a wrong reading.
    const DateTime late = At(2026y / June / 9, hours(0));
    Start(late);
    engine::Engine::Get().Reset();
    LoadEmptyScene();
    LoopbackNtpServer server([](int, const test::Bytes& req) { return std::vector{Good(req)}; });
    Create(server.port());
    PumpUntilReady();
    EXPECT_EQ(DateTimeManager::UtcNow(), kServerTime) << "the network is right";
    // The earlier network time is used for the clock but does not lower the stored maximum.
    EXPECT_EQ(device_clock::LatestSeen(), late) << "not moved back";
}

TEST_F(DateTimeManagerTest, WithoutAnInstanceTheDeviceClockIsUsed) {
    EXPECT_FALSE(DateTimeManager::IsReady());
    EXPECT_TRUE(NearDeviceClock(DateTimeManager::UtcNow()));
}

TEST_F(DateTimeManagerTest, SetTimeDrivesEveryClock) {
    // A server that never answers leaves SetTime as the only quick way to become ready.
    LoopbackNtpServer silent([](int, const test::Bytes&) { return std::vector<Reply>{}; });
    DateTimeManager& m = Create(silent.port());
    const DateTime t = At(2025y / December / 31, hours(23), minutes(30));
    m.SetTime(DateTimeManager::ToTicks(t));
    EXPECT_TRUE(DateTimeManager::IsReady());
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(DateTimeManager::UtcNow(), t);
    EXPECT_EQ(DateTimeManager::ResetTime(), At(2026y / January / 1, hours(4)));
    // 31 December 2025 is a Wednesday, so the weekly reset is five days on, on Monday 5 January,
    // while the daily and monthly resets both fall on 1 January.
    EXPECT_EQ(DateTimeManager::ResetTimeWeekly(), At(2026y / January / 5, hours(4)));
    EXPECT_EQ(DateTimeManager::ResetTimeMonthly(), At(2026y / January / 1, hours(4)));
}

// The constant is 719162 days of 864000000000 ticks each, which makes a tick 100 nanoseconds.
TEST(DateTimeTicks, MatchTheStoredForm) {
    // 1970-01-01 is 621355968000000000 ticks after 0001-01-01.
    EXPECT_EQ(DateTimeManager::ToTicks(DateTime{}), 621355968000000000);
    const DateTime t = At(2024y / February / 29, hours(13), minutes(1), seconds(2));
    EXPECT_EQ(DateTimeManager::FromTicks(DateTimeManager::ToTicks(t)), t);
}

TEST(DateTimeServerSetting, EnvironmentOverridesTheDefaultAndTestsOverrideBoth) {
    // Drops a server that an earlier test may have set, which would otherwise hide both the
    // default and the environment.
    engine::Engine::Get().Reset();
    unsetenv("DUSK_NTP_SERVER");
    EXPECT_EQ(DateTimeManager::NtpServer(), DateTimeManager::kDefaultNtpServer);
    // No reset lies between this and the check, so the variable is read when the setting is asked
    // for, not once at start-up.
    setenv("DUSK_NTP_SERVER", "time.example.test", 1);
    EXPECT_EQ(DateTimeManager::NtpServer(), "time.example.test");
    DateTimeManager::SetNtpServer("127.0.0.1", 4123);
    EXPECT_EQ(DateTimeManager::NtpServer(), "127.0.0.1");
    EXPECT_EQ(DateTimeManager::NtpPort(), 4123);
    // Clears the server and port set by the test; the variable shows through again, and the port
    // returns to its default as the variable here names only a host.
    engine::Engine::Get().Reset();
    EXPECT_EQ(DateTimeManager::NtpServer(), "time.example.test");
    EXPECT_EQ(DateTimeManager::NtpPort(), DateTimeManager::NtpServerPort);
    // The environment belongs to the whole process, so a variable left behind would reach later
    // tests.
    unsetenv("DUSK_NTP_SERVER");
}

// --- reset instants ----------------------------------------------------------------------

enum class Kind { Daily, Weekly, Monthly };

struct ResetCase {
    const char* name;
    Kind kind;
    DateTime now;
    DateTime expected;
};

// Daily rows take 04:00 on the next UTC date, even before 04:00. Weekly rows add 8 minus the
// weekday (Sunday 0) to the UTC date, with the weekday read four hours behind UTC: Wednesday 6
// March + 5 is the 11th, Sunday the 10th + 8 is the 18th, and Monday the 11th at 02:00, still
// Sunday there, + 8 is the 19th. Monthly rows take the first of the month after the UTC month.
const ResetCase kResets[] = {
    {"daily before 04:00 is tomorrow's 04:00", Kind::Daily, At(2024y / March / 5, hours(2)),
     At(2024y / March / 6, hours(4))},
    {"daily after 04:00 is tomorrow's 04:00", Kind::Daily, At(2024y / March / 5, hours(5)),
     At(2024y / March / 6, hours(4))},
    {"daily on a leap day", Kind::Daily, At(2024y / February / 29, hours(12)),
     At(2024y / March / 1, hours(4))},
    {"daily at a month end", Kind::Daily, At(2024y / April / 30, hours(23), minutes(59)),
     At(2024y / May / 1, hours(4))},
    {"daily at the year end", Kind::Daily,
     At(2023y / December / 31, hours(23), minutes(59), seconds(59)),
     At(2024y / January / 1, hours(4))},
    {"weekly on a Wednesday", Kind::Weekly, At(2024y / March / 6, hours(12)),
     At(2024y / March / 11, hours(4))},
    {"weekly on a Sunday: eight days on", Kind::Weekly, At(2024y / March / 10, hours(12)),
     At(2024y / March / 18, hours(4))},
    {"weekly early Monday is still Sunday eastern", Kind::Weekly, At(2024y / March / 11, hours(2)),
     At(2024y / March / 19, hours(4))},
    {"weekly on Monday after 04:00", Kind::Weekly, At(2024y / March / 11, hours(4)),
     At(2024y / March / 18, hours(4))},
    {"weekly across a month end", Kind::Weekly, At(2024y / August / 31, hours(10)),
     At(2024y / September / 2, hours(4))},
    {"weekly across the year end", Kind::Weekly, At(2026y / December / 31, hours(10)),
     At(2027y / January / 4, hours(4))},
    {"monthly in December rolls the year", Kind::Monthly, At(2024y / December / 15, hours(9)),
     At(2025y / January / 1, hours(4))},
    {"monthly on the last hour of a year", Kind::Monthly, At(2025y / December / 31, hours(23)),
     At(2026y / January / 1, hours(4))},
    {"monthly at the end of January", Kind::Monthly, At(2024y / January / 31, hours(23)),
     At(2024y / February / 1, hours(4))},
    {"monthly in a leap February", Kind::Monthly, At(2024y / February / 29, hours(1)),
     At(2024y / March / 1, hours(4))},
    {"monthly on the first before 04:00 is next month's", Kind::Monthly,
     At(2024y / March / 1, hours(2)), At(2024y / April / 1, hours(4))},
};

// The functions get the moment as an argument, so no engine, scene or clock is set up. A failed
// row is reported by name and the remaining rows still run.
TEST(ResetInstants, Table) {
    for (const ResetCase& c : kResets) {
        SCOPED_TRACE(c.name);
        switch (c.kind) {
            case Kind::Daily:
                EXPECT_EQ(DateTimeManager::DailyResetAfter(c.now), c.expected);
                break;
            case Kind::Weekly:
                EXPECT_EQ(DateTimeManager::WeeklyResetAfter(c.now), c.expected);
                break;
            case Kind::Monthly:
                EXPECT_EQ(DateTimeManager::MonthlyResetAfter(c.now), c.expected);
                break;
        }
    }
}

}  // namespace
}  // namespace dusk
