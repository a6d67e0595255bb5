/*
 * Plays the win or loss trigger and, on a loss, runs one routine that writes the falling
 * percentage into the label. CountValue holds the arithmetic, so the number follows the elapsed
 * unscaled time rather than the number of steps taken.
 */
#include "battle/components/EndWaveScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"

namespace dusk::battle {

// With `endNumber` 30 and 1 of 2 seconds elapsed, t is 0.5 and the result is 100 + 0.5 * (70 -
// 100) = 85. A duration of 0 gives the end value at once.
int EndWaveScript::CountValue(int endNumber, double elapsed, double duration) {
    const double t = duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1.0;
    const double start = MAX_PERCENTAGE;
    // nearbyint rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(start + t * ((MAX_PERCENTAGE - endNumber) - start)));
}

void EndWaveScript::SetUp(bool victory, float progress) {
    if (victory) {
        if (engine::Animator* a = animator.get()) a->SetTrigger("Win");
        return;
    }
    if (countingDown) return;  // one count at a time
    if (engine::Animator* a = animator.get()) a->SetTrigger("Loss");
    // Set before the routine starts, because CountDown clears it as its last step.
    countingDown = true;
    StartRoutine(CountDown(static_cast<int>(progress * 100), countDownHealthDuration));
}

void EndWaveScript::ShowNumber(int value) {
    if (engine::ui::Label* text = healthText.get()) text->text = fmt::format("{}%", value);
}

engine::Routine<> EndWaveScript::CountDown(int endNumber, float duration) {
    const double start = engine::Time::unscaledTime();
    for (double elapsed = 0; elapsed < duration; elapsed = engine::Time::unscaledTime() - start) {
        ShowNumber(CountValue(endNumber, elapsed, duration));
        co_await engine::RealSeconds(kStep);
    }
    // The loop stops before showing the value at full duration, so the exact end is written here.
    ShowNumber(MAX_PERCENTAGE - endNumber);
    countingDown = false;
}

}  // namespace dusk::battle
