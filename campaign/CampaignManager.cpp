#include "campaign/CampaignManager.h"

#include <algorithm>
#include <stdexcept>

#include "campaign/Kingdom.h"
#include "engine/Reset.h"

namespace dusk {

namespace {
struct State {
    std::array<dusk::Kingdom, CampaignManager::kKingdoms> kingdoms{};
    StageDifficulty difficulty = StageDifficulty::Normal;
    std::vector<int> completed;
    int cleared = 0;
};
State& Get() {
    static engine::ProcessValue<State> s;
    return *s;
}
size_t Index(StageDifficulty d) { return static_cast<size_t>(d); }
}  // namespace

Kingdom& CampaignManager::Kingdom() { return Get().kingdoms[0]; }

Kingdom& CampaignManager::GetKingdom(int kingdom) {
    if (kingdom < 0 || kingdom >= kKingdoms) throw std::out_of_range("no such kingdom");
    return Get().kingdoms[static_cast<size_t>(kingdom)];
}

bool CampaignManager::K2Unlocked() {
    return GetKingdom(0).DifficultyUnlocked(StageDifficulty::Hard);
}

StageDifficulty& CampaignManager::currentDifficulty() { return Get().difficulty; }
std::vector<int>& CampaignManager::Completed() { return Get().completed; }

void CampaignManager::CompleteStage(int selectedStageIndex) {
    Get().completed.push_back(selectedStageIndex);
    ++Get().cleared;
    const size_t d = Index(Get().difficulty);
    if (d < Kingdom::kDifficulties) {
        int32_t& cleared = Kingdom().clearedStages[d];
        cleared = std::max(cleared, selectedStageIndex + 1);
    }
}

int CampaignManager::StagesCleared() { return Get().cleared; }

void CampaignManager::SetStagesCleared(int count) { Get().cleared = count < 0 ? 0 : count; }

}  // namespace dusk
