/*
 * Turns the necromancer's death into either a respawn offer or a lost battle. It listens to the
 * static NecromancerDied event from OnCreate to OnDestroy and passes each death, with the current
 * Config(), to the popup. From then on the popup decides the outcome; only without a popup does
 * the controller report the defeat itself.
 */
#include "battle/second_generation/RespawnController.h"
#include "battle/units/BattleNecromancerController.h"

#include "battle/flow/IBattleContext.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/RespawnConfigReference.h"
#include "battle/second_generation/RespawnViewV2.h"
#include "engine/SceneObject.h"

namespace dusk::combat_v2 {

RespawnConfig RespawnController::Config() const {
    return configReference ? configReference->Value() : RespawnConfig{};
}

void RespawnController::OnCreate() {
    instance_ = this;
    battle::BattleNecromancerController::NecromancerDied.Add(this,
                                                             &RespawnController::NecromancerDied);
    if (RespawnViewV2* view = viewV2.get()) view->object().SetActive(false);
}

// The event is static and can outlive this object, so the handler is removed with the same object
// and method pair that OnCreate added.
void RespawnController::OnDestroy() {
    battle::BattleNecromancerController::NecromancerDied.Remove(
        this, &RespawnController::NecromancerDied);
}

void RespawnController::NecromancerDied(battle::BattleNecromancerController* necromancer) {
    if (currentStageComplete) return;
    _battleNecromancerController = necromancer;
    if (RespawnViewV2* view = viewV2.get()) {
        view->NecromancerDied(necromancer, Config());
        return;
    }
    // A battle without the popup cannot bring the necromancer back.
    if (necromancer) necromancer->DidntRespawn();
    if (battle::IBattleContext* c = CombatContextProvider::Context()) c->CombatLost();
}

}  // namespace dusk::combat_v2
