/*
 * Adds the selected stage to a battle context and answers questions about it by asking ICampaign
 * for the current kingdom. Only the stage index is stored here, so kingdom, difficulty and stage
 * data follow the campaign. While enabled, it reloads the minions when the fallback team changes.
 */
#include "battle/flow/CampaignBattleContextAsset.h"

#include <stdexcept>

#include "battle/flow/ICampaign.h"
#include "battle/flow/KingdomBattleEnvironmentsConfiguration.h"
#include "battle/flow/Wave.h"
#include "engine/Resources.h"
#include "platform/Json.h"

namespace dusk::battle {

void CampaignBattleContextAsset::OnEnable() {
    // The cast is needed because subscribing changes the bag's event. OnDisable has to see the
    // same fallbackTeam, or the handler stays on the old bag.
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
    const std::vector<Wave>* waves = ICampaign::Get().WavesAt(selectedStageIndex);
    // Checked before the index is stored, so a failed call keeps the previous stage and its waves.
    if (!waves) throw std::out_of_range("selectedStageIndex");
    _stageIndex = selectedStageIndex;
    ReloadWaves(*waves);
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
    // The list is indexed by stage, so it needs an entry for each playable stage. Without the
    // asset the list is empty and this throws.
    if (_stageIndex < 0 || static_cast<size_t>(_stageIndex) >= environments.size())
        throw std::out_of_range("stage index outside the environment list");
    return environments[static_cast<size_t>(_stageIndex)];
}

void CampaignBattleContextAsset::CompleteStage(int32_t selectedStageIndex) {
    ICampaign::Get().CompleteStage(selectedStageIndex);
}

const dusk::Stage& CampaignBattleContextAsset::Stage() const {
    const dusk::Stage* stage = ICampaign::Get().StageAt(_stageIndex);
    if (!stage) throw std::out_of_range("stage index outside the kingdom's stages");
    return *stage;
}

bool CampaignBattleContextAsset::LastStage() const {
    // With 10 stages, index 9 is the last; higher indexes count as last too.
    return _stageIndex >= ICampaign::Get().StageCount() - 1;
}

int32_t CampaignBattleContextAsset::KingdomIndex() const { return ICampaign::Get().KingdomId(); }

StageDifficulty CampaignBattleContextAsset::Difficulty() const {
    return ICampaign::Get().Difficulty();
}

}  // namespace dusk::battle
