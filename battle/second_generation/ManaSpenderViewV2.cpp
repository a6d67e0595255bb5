/*
 * Points the inherited card at the second generation's controllers, looked up on each call, so
 * either result can be null while no such controller exists.
 */
#include "battle/second_generation/ManaSpenderViewV2.h"

#include "battle/second_generation/AutoBattleControllerV2.h"
#include "battle/second_generation/ManaControllerV2.h"

namespace dusk::combat_v2 {

battle::IManaController* ManaSpenderViewV2::ManaController() const {
    return ManaControllerV2::Instance();
}

battle::IAutoBattleController* ManaSpenderViewV2::AutoBattleController() const {
    return AutoBattleControllerV2::Instance();
}

}  // namespace dusk::combat_v2
