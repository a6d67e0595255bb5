/*
 * Collects the daily and weekly quest services once at creation and asks both to check their
 * period on each tick; without a quest manager the list stays empty.
 */
#include "liveops/QuestResetController.h"

#include "core/time/DateTimeManager.h"
#include "economy/IdleManager.h"
#include "liveops/QuestManager.h"

namespace dusk {

void QuestResetController::OnCreate() {
    _services.clear();
    if (!quest::QuestManager::Instance()) return;
    _services = {&quest::QuestManager::Daily(), &quest::QuestManager::Weekly()};
}

void QuestResetController::OnTick() {
    if (!DateTimeManager::IsReady() || !IdleManager::IsReady()) return;
    for (quest::QuestService* s : _services) s->CheckReset();
}

}  // namespace dusk
