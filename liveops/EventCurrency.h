#pragma once
// The running total of a seasonal event's currency. Grants with a delay wait that many seconds
// of game time on the event's controller; without a live controller they are added at once, so
// nothing collected is lost.
#include "engine/Behaviour.h"

namespace dusk {

class EventCurrency {
  public:
    double Total() const { return total_; }
    void Add(engine::Behaviour* controller, double amount, float delay);
    void Reset() { total_ = 0; }

  private:
    double total_ = 0;
};

}  // namespace dusk
