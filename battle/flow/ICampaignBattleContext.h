#pragma once
// The campaign's battle context: a battle context that also knows its stage, and completes it.
#include <cstdint>

#include "battle/flow/IBattleContext.h"
#include "battle/flow/IBattleStage.h"

namespace dusk {
class MinionFactory;
struct Stage;
}  // namespace dusk

namespace dusk::battle {

class ICampaignBattleContext : public virtual IBattleContext, public virtual IBattleStage {
  public:
    virtual dusk::MinionFactory& MinionFactory() = 0;
    virtual void CompleteStage(int32_t selectedStageIndex) = 0;
    // The selected stage of the current kingdom; std::out_of_range when it holds no such stage.
    virtual const dusk::Stage& Stage() const = 0;
};

}  // namespace dusk::battle
