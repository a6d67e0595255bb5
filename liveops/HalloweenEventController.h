#pragma once
// Stand-in for the Halloween event until the seasonal events are built: the event's pumpkin total
// and the grant that adds to it.
#include "liveops/EventCurrencyController.h"

namespace dusk {

class HalloweenEventController : public EventCurrencyController<HalloweenEventController> {
  public:
    // With delay 0 or less at once, else that many seconds of game time later.
    static void AddPumpkins(double amount, float delay);
    static double Pumpkins();
    static void UnlockSkins();
};

}  // namespace dusk
