#pragma once
// The campaign's battle context: a battle context that also holds the selected stage of the
// current kingdom, its environment and difficulty, and reloads the team when it changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/BattleContext.h"
#include "battle/flow/IBattleContext.h"
#include "battle/flow/ICampaignBattleContext.h"
#include "core/types/StageDifficulty.h"
#include "inventory/BagObject.h"
#include "platform/Record.h"

namespace dusk::battle {

class KingdomBattleEnvironmentsConfiguration;

// The campaign context's extra asset names.
struct CampaignContextNames {
    std::string environments;
};
DUSK_RECORD(CampaignContextNames, "CampaignContextNames", (), (environments))

class CampaignBattleContextAsset : public BattleContext, public ICampaignBattleContext {
  public:
    const KingdomBattleEnvironmentsConfiguration* _environments = nullptr;

    void Bind(std::string_view json) override;
    // The environment of every stage of the current kingdom; none without the asset.
    const std::vector<battle::BattleEnvironment>& Environments() const;
    void OnEnable() override;
    void OnDisable() override;

    // Takes the stage's waves; std::out_of_range for a stage the kingdom does not hold.
    void SelectStage(int32_t selectedStageIndex);
    battle::BattleEnvironment BattleEnvironment() const override;
    dusk::MinionFactory& MinionFactory() override { return BattleContext::MinionFactory(); }
    void CompleteStage(int32_t selectedStageIndex) override;
    const dusk::Stage& Stage() const override;
    bool LastStage() const override;
    int32_t KingdomIndex() const override;
    int32_t StageIndex() const override { return _stageIndex; }
    StageDifficulty Difficulty() const override;

  private:
    void OnTeamChanged(BagObject&, const BagObject::ItemsEventArgs*) { ReloadMinions(); }
    int32_t _stageIndex = 0;
    std::vector<battle::BattleEnvironment> noEnvironments_;
};

}  // namespace dusk::battle
