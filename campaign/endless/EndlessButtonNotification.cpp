/*
 * Switches the badge on or off each tick by asking whether a started chest is still counting down.
 */
#include "campaign/endless/EndlessButtonNotification.h"

#include "campaign/EndlessManager.h"
#include "engine/SceneObject.h"

namespace dusk {

using engine::SceneObject;

bool EndlessButtonNotification::NeedsAttention() {
    if (!EndlessManager::Instance()) return false;
    const DateTime now = DateTimeManager::UtcNow();
    const auto latest = EndlessManager::LatestReward();
    // An empty list, or one with only unstarted and unlocked chests, falls through to true.
    for (const auto& r : EndlessManager::Rewards())
        if (r && r != latest && r->Started() && !r->Unlocked(now)) return false;
    return true;
}

void EndlessButtonNotification::OnTick() {
    if (SceneObject* n = notification.get()) n->SetActive(NeedsAttention());
}

}  // namespace dusk
