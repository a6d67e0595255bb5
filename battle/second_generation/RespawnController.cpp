#include "battle/second_generation/RespawnController.h"
#include "battle/units/BattleNecromancerController.h"

#include "battle/flow/IBattleContext.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/units/BattleMinionController.h"

namespace dusk::combat_v2 {

void RespawnController::OnCreate() {
    instance_ = this;
    battle::BattleNecromancerController::NecromancerDied.Add(this,
                                                             &RespawnController::NecromancerDied);
}

void RespawnController::OnDestroy() {
    battle::BattleNecromancerController::NecromancerDied.Remove(
        this, &RespawnController::NecromancerDied);
}

void RespawnController::NecromancerDied(battle::BattleNecromancerController* necromancer) {
    if (currentStageComplete) return;
    if (necromancer) necromancer->DidntRespawn();
    if (battle::IBattleContext* c = CombatContextProvider::Context()) c->CombatLost();
}

}  // namespace dusk::combat_v2
