#include "liveops/ChristmasEventController.h"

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

void ChristmasEventController::AddCookies(double amount, float delay) {
    Total().Add(instance.get(), amount, delay);
}

double ChristmasEventController::Cookies() { return Total().Total(); }

void ChristmasEventController::OnCreate() {
    static const bool reset = engine::OnProcessReset([] { instance.reset(); });
    (void)reset;
    instance = this;
}

}  // namespace dusk
