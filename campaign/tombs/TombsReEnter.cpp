/*
 * Switches two lists of scene objects at start when a reward is pending, and otherwise changes
 * nothing.
 */
#include "campaign/tombs/TombsReEnter.h"

#include "campaign/tombs/TombsManager.h"

namespace dusk {

void TombsReEnter::OnStart() {
    if (!TombsManager::PendingRewards()) return;
    for (auto& o : activate)
        if (o) o->SetActive(true);
    // Runs second, so an object in both lists ends up off.
    for (auto& o : deactivate)
        if (o) o->SetActive(false);
}

}  // namespace dusk
