/*
 * Shows the badge until it is marked seen, as long as the income boost is interactable.
 */
#include "economy/views/ReliquaryBoosterNotificationView.h"

#include "economy/IncomeBoostController.h"

namespace dusk {

bool ReliquaryBoosterNotificationView::ShouldNotify() {
    EnsureInit();
    return !_seen && IncomeBoostController::Interactable();
}

}  // namespace dusk
