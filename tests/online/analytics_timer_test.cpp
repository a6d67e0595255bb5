// The session timer: sessions split by pauses of five minutes, the minute events of the first
// hour across restarts, the day interval, and the stored values it keeps in the preferences.
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "online/AnalyticsTimerService.h"
#include "tests/online/OnlineTest.h"

namespace dusk::test {
namespace {

using idle_analytics::AnalyticsTimerService;
using idle_analytics::StoredValue;

// Checks the session timer against two separate times: a fixed clock, which stands still until a
// test adds a pause to it, and frame time, which runs up the played minutes. Stored values go into
// the preferences before Start, so that the new service finds them there. Clock values are ticks
// of 100 nanoseconds, so a minute is 600'000'000 of them and a second 10'000'000.
constexpr int64_t kMinute = 600'000'000;

class FixedClock : public idle_analytics::TimeCheatPrevention {
  public:
    int64_t now = 638'000'000'000'000'000;
    int64_t GetDateTimeUTC() const override { return now; }
};

class TimerTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The event is static, so the handler can be on it before Start creates a service, and no
        // early minute is missed.
        AnalyticsTimerService::OnMinutePassed.AddLambda([this](int minute, int session) {
            minutes.push_back({minute, session});
        });
    }
    AnalyticsTimerService& Start() {
        auto& s = engine::Scenes::Active()
                      ->CreateObject("Analytics")
                      .AddComponent<AnalyticsTimerService>();
        // The clock goes in once AddComponent has returned, so whatever the component does while
        // being added runs without it.
        s._timeCheatPrevention = clock;
        return s;
    }
    // Shared with the service, so a test can move `now` while the service holds the same object.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::vector<std::pair<int, int>> minutes;
};

TEST_F(TimerTest, IsReadyOnlyWithAnInstance) {
    EXPECT_FALSE(AnalyticsTimerService::IsReady());
    Start();
    EXPECT_TRUE(AnalyticsTimerService::IsReady());
}

struct PauseCase {
    const char* name;
    int64_t pause;
    int sessionsAfter;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class SessionTest : public TimerTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(SessionTest, APauseOfFiveMinutesStartsANewSession) {
    const PauseCase& c = GetParam();
    AnalyticsTimerService& s = Start();
    ASSERT_EQ(s._sessionsNum.Value(), 1) << "the first run is session 1";
    s.OnPause(true);
    // The clock moves only between pause and resume, so the whole difference counts as the pause.
    clock->now += c.pause;
    s.OnPause(false);
    EXPECT_EQ(s._sessionsNum.Value(), c.sessionsAfter);
}

// The limit itself belongs to the new session: 2'990'000'000 ticks (4:59) stay in session 1,
// 3'000'000'000 (5:00) open session 2.
INSTANTIATE_TEST_SUITE_P(Cases, SessionTest,
                         ::testing::Values(PauseCase{"FourFiftyNineContinues",
                                                     5 * kMinute - 10'000'000, 1},
                                           PauseCase{"FiveMinutesIsANewOne", 5 * kMinute, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

struct MinuteCase {
    const char* name;
    double storedSeconds;
    int storedMinute;
    double playSeconds;
    std::vector<int> raised;
    int storedAfter;
};
void PrintTo(const MinuteCase& c, std::ostream* os) { *os << c.name; }

class MinuteTest : public TimerTest, public ::testing::WithParamInterface<MinuteCase> {};

TEST_P(MinuteTest, RaisesEachNewMinuteOfTheFirstHourOnce) {
    const MinuteCase& c = GetParam();
    // Both values must be stored before Start. The seconds go through StoredValue's own text form,
    // which keeps every bit.
    platform::Preferences::SetString("AnalyticsTimerService.totalTime",
                                     StoredValue<double>::Text(c.storedSeconds));
    platform::Preferences::SetString("AnalyticsTimerService.lastReportedMinutes",
                                     std::to_string(c.storedMinute));
    Start();
    RunFrames(static_cast<int>(c.playSeconds * 60));
    std::vector<int> raised;
    for (const auto& [minute, session] : minutes) raised.push_back(minute);
    EXPECT_EQ(raised, c.raised);
    // A second reader on the same key shows that the minute reached the preferences and is not
    // just held by the service.
    EXPECT_EQ(StoredValue<int32_t>("AnalyticsTimerService.lastReportedMinutes", 0).Value(),
              c.storedAfter);
}

// 12.5 minutes are 750 seconds; 31 more make 781, past minute 13 at 780. In the last case 3590 +
// 15 = 3605 seconds also pass minute 60, yet only 59 is raised.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinuteTest,
    ::testing::Values(MinuteCase{"AFreshInstallRaisesMinuteOne", 0, 0, 65, {1}, 1},
                      MinuteCase{"MinutesGoOnAcrossRestarts", 12.5 * 60, 12, 31, {13}, 13},
                      MinuteCase{"TheLastIsFiftyNine", 59 * 60 + 50, 58, 15, {59}, 59}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TimerTest, ADayIntervalOfNothingOrLessIsADay) {
    AnalyticsTimerService& s = Start();
    // 0 and -3 both fall back to 1440 minutes, which is 24 * 60; 90 is kept as given.
    for (int interval : {0, -3, 90}) {
        s.SetDayInterval(interval);
        EXPECT_EQ(s._interval, interval > 0 ? interval : 1440) << interval;
    }
}

TEST(StoredValueText, ReadsBackBitEqual) {
    // The values are ones that a fixed number of digits would spoil: 1/3 has no short decimal
    // form, -2.5e-310 is subnormal, and the last would round up to 60, a different minute.
    for (double v : {0.1, 1.0 / 3.0, 1e300, -2.5e-310, 59.999999999999993}) {
        const std::string text = StoredValue<double>::Text(v);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(v)) << text;
    }
    EXPECT_EQ(StoredValue<int64_t>::Text(std::numeric_limits<int64_t>::min()),
              "-9223372036854775808");
}

TEST_F(TimerTest, AnUnreadableStoredValueIsLoggedAndReadsAsItsDefault) {
    platform::Preferences::SetString("AnalyticsTimerService.numSessions", "abc");
    StoredValue<int32_t> sessions("AnalyticsTimerService.numSessions", 0);
    EXPECT_EQ(sessions.Value(), 0);
    EXPECT_FALSE(sessions.loaded);
    EXPECT_EQ(CountLines("[StoredValue] abc - "), 1);
    // Reading does not write the default back, so the unreadable text stays in place.
    EXPECT_EQ(platform::Preferences::GetString("AnalyticsTimerService.numSessions"), "abc")
        << "kept until written";
}

}  // namespace
}  // namespace dusk::test
