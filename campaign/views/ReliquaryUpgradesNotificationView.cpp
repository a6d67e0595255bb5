#include "campaign/views/ReliquaryUpgradesNotificationView.h"

#include "campaign/CampaignManager.h"
#include "core/types/StageDifficulty.h"
#include "economy/IncomeBoostController.h"
#include "platform/Preferences.h"

namespace dusk {

bool ReliquaryUpgradesNotificationView::ShouldNotify() {
    EnsureInit();
    return !_seen && IncomeBoostController::CanBuy() && CampaignManager::K2Unlocked();
}

void ReliquaryUpgradesNotificationView::Seen(bool updatePrefs) {
    ReliquaryNotificationBadge::Seen(updatePrefs);
    _count = IncomeBoostController::UpgradesAvailable();
}

void ReliquaryUpgradesNotificationView::Clear() {
    _count = 0;
    _seen = false;
    if (platform::Preferences::Has(_timestampKey)) platform::Preferences::Delete(_timestampKey);
}

}  // namespace dusk
