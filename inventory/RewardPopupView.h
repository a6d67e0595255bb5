#pragma once
// Stand-in for the result popup until the reward popups are built: each tick shows the popup
// and restarts its close delay.
#include "engine/Behaviour.h"

namespace dusk {

class RewardPopupView : public engine::Behaviour {
  public:
    // Seconds the popup stays after the last card.
    float TickTime = 1.0f;
    float tickTime = 0;
    // How often it was ticked (the stand-in's only record of the cards shown).
    int tickCount = 0;

    void Tick();
};

}  // namespace dusk
