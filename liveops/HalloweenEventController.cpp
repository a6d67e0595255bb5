#include "liveops/HalloweenEventController.h"

#include "engine/Reset.h"
#include "liveops/EventCurrency.h"

namespace dusk {

namespace {
EventCurrency& Total() {
    static EventCurrency total;
    static const bool reset = engine::OnProcessReset([] { total.Reset(); });
    (void)reset;
    return total;
}
}  // namespace

void HalloweenEventController::AddPumpkins(double amount, float delay) {
    Total().Add(instance.get(), amount, delay);
}

double HalloweenEventController::Pumpkins() { return Total().Total(); }

void HalloweenEventController::OnCreate() {
    static const bool reset = engine::OnProcessReset([] { instance.reset(); });
    (void)reset;
    instance = this;
}

}  // namespace dusk
