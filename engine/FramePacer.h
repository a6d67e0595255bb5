#pragma once
// Holds a loop to a steady frame rate where presenting does not wait for the screen (a
// renderer without vertical sync). Frames are due on a fixed schedule, so an early or late
// frame does not shift the ones after it; the wait sleeps coarsely while far from the due
// time and then in short steps, because a sleep of whole milliseconds wakes up late (the
// scheduler's slack) and would lose the frame.
#include <chrono>
#include <cstdint>
#include <functional>

namespace dusk::engine {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;
    // `now` and `sleep` stand in for the clock and the sleep in tests.
    explicit FramePacer(double framesPerSecond, std::function<Clock::time_point()> now = Clock::now,
                        std::function<void(Clock::duration)> sleep = {});

    // Waits until the next frame is due; a late frame does not wait. A loop that fell more
    // than a frame behind starts a new schedule from now rather than rushing to catch up.
    void Wait();

    Clock::duration period() const { return period_; }

  private:
    Clock::duration period_;
    std::function<Clock::time_point()> now_;
    std::function<void(Clock::duration)> sleep_;
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace dusk::engine
