#include "battle/flow/CampaignBattleContextAsset.h"

#include <stdexcept>

#include "battle/flow/KingdomBattleEnvironmentsConfiguration.h"
#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "engine/Resources.h"
#include "platform/Json.h"

namespace dusk::battle {

void CampaignBattleContextAsset::OnEnable() {
    if (fallbackTeam)
        const_cast<BagObject*>(fallbackTeam)
            ->OnItemsChanged.Add(this, &CampaignBattleContextAsset::OnTeamChanged);
}

void CampaignBattleContextAsset::OnDisable() {
    if (fallbackTeam)
        const_cast<BagObject*>(fallbackTeam)
            ->OnItemsChanged.Remove(this, &CampaignBattleContextAsset::OnTeamChanged);
}

void CampaignBattleContextAsset::SelectStage(int32_t selectedStageIndex) {
    const auto& stages = CampaignManager::Kingdom().stages;
    if (selectedStageIndex < 0 || static_cast<size_t>(selectedStageIndex) >= stages.size())
        throw std::out_of_range("selectedStageIndex");
    _stageIndex = selectedStageIndex;
    ReloadWaves(stages[static_cast<size_t>(selectedStageIndex)].waves);
}

void CampaignBattleContextAsset::Bind(std::string_view json) {
    BattleContext::Bind(json);
    CampaignContextNames n;
    platform::json::Read(json, n);
    _environments =
        n.environments.empty()
            ? nullptr
            : &engine::Resources::Load<KingdomBattleEnvironmentsConfiguration>(n.environments);
}

const std::vector<battle::BattleEnvironment>& CampaignBattleContextAsset::Environments() const {
    return _environments ? _environments->Environments() : noEnvironments_;
}

battle::BattleEnvironment CampaignBattleContextAsset::BattleEnvironment() const {
    const auto& environments = Environments();
    if (_stageIndex < 0 || static_cast<size_t>(_stageIndex) >= environments.size())
        throw std::out_of_range("stage index outside the environment list");
    return environments[static_cast<size_t>(_stageIndex)];
}

void CampaignBattleContextAsset::CompleteStage(int32_t selectedStageIndex) {
    CampaignManager::CompleteStage(selectedStageIndex);
}

const dusk::Stage& CampaignBattleContextAsset::Stage() const {
    const auto& stages = CampaignManager::Kingdom().stages;
    if (_stageIndex < 0 || static_cast<size_t>(_stageIndex) >= stages.size())
        throw std::out_of_range("stage index outside the kingdom's stages");
    return stages[static_cast<size_t>(_stageIndex)];
}

bool CampaignBattleContextAsset::LastStage() const {
    return _stageIndex >= static_cast<int32_t>(CampaignManager::Kingdom().stages.size()) - 1;
}

int32_t CampaignBattleContextAsset::KingdomIndex() const {
    return CampaignManager::Kingdom().kingdomId;
}

StageDifficulty CampaignBattleContextAsset::Difficulty() const {
    return CampaignManager::Get().CurrentDifficulty();
}

}  // namespace dusk::battle
