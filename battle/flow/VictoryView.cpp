#include "battle/flow/VictoryView.h"
#include "battle/flow/ICampaignBattleContext.h"

#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/second_generation/RespawnController.h"
#include "engine/SceneObject.h"

namespace dusk::battle {

void VictoryView::OnCreate() {
    if (engine::SceneObject* v = view.get()) v->SetActive(false);
}

void VictoryView::Show() {
    if (auto* respawn = combat_v2::RespawnController::Instance())
        respawn->currentStageComplete = true;
    if (engine::SceneObject* v = view.get()) v->SetActive(true);
    if (ICampaignBattleContext* c = Context()) c->SetPausedWithAnimations(true);
}

void VictoryView::Menu() {
    if (disabled) return;
    disabled = true;
    BattleManager::Menu(false);
}

}  // namespace dusk::battle
