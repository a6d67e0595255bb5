#include "campaign/CampaignManager.h"

#include "engine/Reset.h"

namespace dusk {

namespace {
struct State {
    dusk::Kingdom kingdom;
    StageDifficulty difficulty = StageDifficulty::Normal;
    std::vector<int> completed;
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

}  // namespace dusk
