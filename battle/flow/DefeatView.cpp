#include "battle/flow/DefeatView.h"
#include "battle/flow/ICampaignBattleContext.h"

#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "engine/SceneObject.h"

namespace dusk::battle {

void DefeatView::OnCreate() {
    if (engine::SceneObject* v = view.get()) v->SetActive(false);
    if (ICampaignBattleContext* c = Context()) {
        c->OnCombatLost().Add(this, &DefeatView::NecromancerDied);
        subscribed_ = c;
    }
}

void DefeatView::OnDestroy() {
    // The context is an asset that outlives the scene.
    if (subscribed_) subscribed_->OnCombatLost().Remove(this, &DefeatView::NecromancerDied);
}

void DefeatView::NecromancerDied(IBattleContext* context) {
    if (engine::SceneObject* v = view.get()) v->SetActive(true);
    if (context) context->SetPausedWithAnimations(true);
}

void DefeatView::Menu() {
    if (disabled) return;
    disabled = true;
    BattleManager::Menu(false);
}

}  // namespace dusk::battle
