#pragma once
// Stand-in for the Christmas event until the seasonal events are built: the event's cookie total
// and the grant that adds to it.
#include "liveops/EventCurrencyController.h"

namespace dusk {

class ChristmasEventController : public EventCurrencyController<ChristmasEventController> {
  public:
    // With delay 0 or less at once, else that many seconds of game time later.
    static void AddCookies(double amount, float delay);
    static double Cookies();
    static void UnlockSkins();
};

}  // namespace dusk
