/*
 * Each late tick runs the reset check first and then reads the reset date, so the countdown
 * already reflects a reset made in that tick.
 */
#include "campaign/tombs/TombsDailyTokens.h"

#include <algorithm>
#include <string>

#include "campaign/tombs/TombsManager.h"
#include "core/text/Label_i2L.h"
#include "inventory/InventoryManager.h"

namespace dusk {

// Counts the started minute as a whole one: 2 h 15 min 30 s gives 2 and 16. 59 min 20 s would give
// 60 and is held at 59.
std::pair<long, long> TombsDailyTokens::Countdown(std::chrono::nanoseconds left) {
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(left);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left - hours);
    return {static_cast<long>(hours.count()), std::min<long>(minutes.count() + 1, 59)};
}

void TombsDailyTokens::OnLateTick() {
    TombsManager* tombs = TombsManager::Instance();
    if (!tombs) return;
    if (InventoryManager::IsReady()) tombs->CheckReset();
    if (!timeTillText) return;
    const auto [hours, minutes] = Countdown(tombs->ResetDate() - DateTimeManager::UtcNow());
    TextReplace::KeyValuePairs pairs;
    pairs["hours"] = std::to_string(hours);
    pairs["minutes"] = std::to_string(minutes);
    timeTillText->SetDynamicLabel("TextArea", "NewKeysIn", pairs, true);
}

}  // namespace dusk
