#pragma once
// The campaign's battle context: the stage of IBattleStage, and completing it.
#include <cstdint>

#include "battle/flow/IBattleStage.h"

namespace dusk::battle {

class ICampaignBattleContext : public virtual IBattleStage {
  public:
    virtual void CompleteStage(int32_t selectedStageIndex) = 0;
};

}  // namespace dusk::battle
