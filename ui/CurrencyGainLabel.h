#pragma once
// The floating "+amount" of a top-bar counter: each gain restarts its five seconds and grows the
// sum; it fades out over the last second and then empties the sum.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class CurrencyGainLabel : public engine::Behaviour {
  public:
    float duration = 5;                  // seconds the label stays up after the last gain
    engine::Ref<engine::ui::Label> tmp;  // the label on the same object, found at creation
    float counter = 0;                   // seconds since the last gain; starts at duration
    double amount = 0;                   // gains summed since the label last emptied

    void Add(double value);

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
