#include "engine/FramePacer.h"

#include <algorithm>
#include <thread>

namespace dusk::engine {

namespace {
// Sleeps wake up to about this late; the last stretch goes in short sleeps.
constexpr std::chrono::microseconds kSlack{1500};
constexpr std::chrono::microseconds kStep{100};
}  // namespace

FramePacer::FramePacer(double framesPerSecond, std::function<Clock::time_point()> now,
                       std::function<void(Clock::duration)> sleep)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (framesPerSecond > 0 ? framesPerSecond : 60)))),
      now_(std::move(now)),
      sleep_(std::move(sleep)) {
    if (!sleep_) sleep_ = [](Clock::duration d) { std::this_thread::sleep_for(d); };
}

void FramePacer::Wait() {
    Clock::time_point now = now_();
    if (!started_) {
        due_ = now;
        started_ = true;
    }
    due_ += period_;
    if (now > due_ + period_) {
        due_ = now;  // more than a frame behind: shown at once, a new schedule from here
        return;
    }
    while ((now = now_()) < due_) {
        const Clock::duration left = due_ - now;
        sleep_(left > kSlack ? left - kSlack : std::min<Clock::duration>(left, kStep));
    }
}

}  // namespace dusk::engine
