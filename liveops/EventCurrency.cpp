/*
 * Adds to the total at once or through a routine on the controller.
 */
#include "liveops/EventCurrency.h"

#include "engine/Routine.h"

namespace dusk {

namespace {
engine::Routine<> AddLater(EventCurrency* currency, double amount, float delay) {
    co_await engine::Seconds(delay);
    // The zero delay sends this second call straight to the total. The currency is held by raw
    // pointer and must outlive the wait.
    currency->Add(nullptr, amount, 0);
}
}  // namespace

void EventCurrency::Add(engine::Behaviour* controller, double amount, float delay) {
    if (delay > 0 && controller && controller->isActiveAndEnabled()) {
        controller->StartRoutine(AddLater(this, amount, delay));
        return;
    }
    total_ += amount;
}

}  // namespace dusk
