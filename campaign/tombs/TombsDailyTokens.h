#pragma once
// Runs the tombs' daily reset while it is active and shows the time until the next one.
#include <chrono>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

class Label_i2L;

class TombsDailyTokens : public engine::Behaviour {
  public:
    engine::Ref<Label_i2L> timeTillText;

    // Whole hours, and the minutes of the hour plus one (at most 59), of the time left.
    static std::pair<long, long> Countdown(std::chrono::nanoseconds left);

    void OnLateTick() override;
};

}  // namespace dusk
