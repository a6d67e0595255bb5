#pragma once
// A summon card of the second generation: the same card, answering to the second
// generation's mana and auto-battle controllers.
#include "battle/flow/ManaSpenderView.h"

namespace dusk::combat_v2 {

class ManaSpenderViewV2 : public battle::ManaSpenderView {
  public:
    battle::IManaController* ManaController() const override;
    battle::IAutoBattleController* AutoBattleController() const override;
};

}  // namespace dusk::combat_v2
