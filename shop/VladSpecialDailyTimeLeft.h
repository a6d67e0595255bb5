#pragma once
// The starter pack's countdown: days, hours and minutes (at most three parts) until the offer
// ends, once Vlad's special offers are ready; the text is left alone before that.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class VladSpecialDailyTimeLeft : public engine::Behaviour {
  public:
    // The label on this object when not set.
    engine::Ref<engine::ui::Label> timeLeftTMP;

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
