#include "campaign/CampaignManager.h"

#include "engine/Reset.h"

namespace dusk {

namespace {
int& Cleared() {
    static int cleared = 0;
    static const bool reset = engine::OnProcessReset([] { cleared = 0; });
    (void)reset;
    return cleared;
}
}  // namespace

int CampaignManager::StagesCleared() { return Cleared(); }

void CampaignManager::SetStagesCleared(int count) { Cleared() = count < 0 ? 0 : count; }

}  // namespace dusk
