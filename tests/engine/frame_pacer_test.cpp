// The frame pacer on a clock of the test's own, whose sleeps wake up late as a busy machine's
// do: frames come out on the schedule (never early, at most a short step late) whatever each
// frame's work took.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/FramePacer.h"

using namespace dusk::engine;
using namespace std::chrono_literals;

namespace {

struct FakeClock {
    FramePacer::Clock::time_point now{};
    int sleeps = 0;
    // A sleep of a millisecond or more wakes up a millisecond late; any sleep 50 us late.
    void Sleep(FramePacer::Clock::duration d) {
        ++sleeps;
        now += d + 50us + (d >= 1ms ? 1ms : 0ms);
    }
};

struct Case {
    const char* what;
    std::vector<std::chrono::microseconds> work;  // each frame's work before the wait
    std::vector<int> dueFrames;  // when each frame's wait ends, in periods; -1: at once (late)
};

TEST(FramePacer, FramesEndOnTheScheduleWhateverTheirWorkTook) {
    const std::vector<Case> cases = {
        {"light frames", {1000us, 2000us, 5000us, 8000us}, {1, 2, 3, 4}},
        {"a frame near the whole period", {16000us, 1000us}, {1, 2}},
        // Late by less than a frame: no wait, and the next frame keeps the old schedule.
        {"one late frame", {1000us, 20000us, 1000us}, {1, -1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeClock clock;
        FramePacer pacer(
            60, [&] { return clock.now; }, [&](auto d) { clock.Sleep(d); });
        const auto start = clock.now;
        pacer.Wait();  // the first frame only starts the schedule
        ASSERT_GE(clock.now, start + pacer.period());
        for (size_t i = 0; i < c.work.size(); ++i) {
            clock.now += c.work[i];
            const auto before = clock.now;
            pacer.Wait();
            if (c.dueFrames[i] < 0) {
                EXPECT_EQ(clock.now, before) << "frame " << i << " waited although late";
                continue;
            }
            const auto due = start + pacer.period() * (c.dueFrames[i] + 1);
            EXPECT_GE(clock.now, due) << "frame " << i << " ended early";
            EXPECT_LE(clock.now, due + 200us) << "frame " << i << " overslept";
        }
    }
}

TEST(FramePacer, AFrameMoreThanAPeriodLateStartsANewSchedule) {
    FakeClock clock;
    FramePacer pacer(
        60, [&] { return clock.now; }, [&](auto d) { clock.Sleep(d); });
    pacer.Wait();
    clock.now += 50ms;  // three frames' worth lost
    const auto late = clock.now;
    pacer.Wait();
    EXPECT_EQ(clock.now, late) << "shown at once";
    clock.now += 1ms;
    pacer.Wait();
    EXPECT_GE(clock.now, late + pacer.period()) << "no rush to catch up";
    EXPECT_LE(clock.now, late + pacer.period() + 200us);
}

}  // namespace
