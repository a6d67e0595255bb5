#include "campaign/CampaignManager.h"

#include "engine/Reset.h"

namespace dusk {

namespace {
struct State {
    dusk::Kingdom kingdom;
    StageDifficulty difficulty = StageDifficulty::Normal;
    std::vector<int> completed;
    int cleared = 0;
};
State& Get() {
    static State s;
    static const bool reset = engine::OnProcessReset([] { s = {}; });
    (void)reset;
    return s;
}
}  // namespace

Kingdom& CampaignManager::Kingdom() { return Get().kingdom; }
StageDifficulty& CampaignManager::currentDifficulty() { return Get().difficulty; }
std::vector<int>& CampaignManager::Completed() { return Get().completed; }

void CampaignManager::CompleteStage(int selectedStageIndex) {
    Get().completed.push_back(selectedStageIndex);
    ++Get().cleared;
}

int CampaignManager::StagesCleared() { return Get().cleared; }

void CampaignManager::SetStagesCleared(int count) { Get().cleared = count < 0 ? 0 : count; }

}  // namespace dusk
