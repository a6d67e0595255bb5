#include "campaign/tombs/TombsVictoryView.h"

#include <boost/describe/enum_to_string.hpp>
#include <string>

#include "battle/second_generation/WaveControllerV2.h"
#include "campaign/tombs/TombsController.h"
#include "campaign/tombs/TombsManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/InventoryTexts.h"
#include "inventory/views/RewardView.h"

namespace dusk {

void TombsVictoryView::OnStart() {
    if (engine::SceneObject* v = view.get()) v->SetActive(false);
    TombsManager* m = TombsManager::Instance();
    const TombBattleContextAsset* context = m ? m->context.get() : nullptr;
    if (context) {
        const std::string faction = InventoryTexts::Term(
            std::string("Common/") + boost::describe::enum_to_string(context->Faction(), "?"));
        if (engine::ui::Label* s = subtitle.get())
            s->text = InventoryTexts::Term(
                "Battle/TombVictory",
                {{"faction", faction}, {"stage", std::to_string(context->Tomb().Level())}});
        if (quest::RewardView* r = rewardView.get()) r->SetModel(context->Tomb().Reward());
    }
    if (engine::ui::Button* b = continueBtn.get())
        b->onClick.Add(this, &TombsVictoryView::Continue);
    combat_v2::WaveControllerV2::OnWavesCompleted.Add(this, &TombsVictoryView::OnWavesCompleted);
    subscribed_ = true;
}

void TombsVictoryView::OnDestroy() {
    if (subscribed_)
        combat_v2::WaveControllerV2::OnWavesCompleted.Remove(this,
                                                             &TombsVictoryView::OnWavesCompleted);
}

void TombsVictoryView::OnWavesCompleted() {
    if (engine::SceneObject* v = view.get()) v->SetActive(true);
    // The waves end once per battle, but the level is recorded once whatever raises it again.
    if (recorded_) return;
    TombsManager* m = TombsManager::Instance();
    if (!m || !m->context) return;
    recorded_ = true;
    m->StageCompleted(m->context->Tomb());
}

void TombsVictoryView::Continue() {
    if (engine::SceneObject* v = view.get()) v->SetActive(false);
    if (TombsController* c = popup.get()) {
        c->SetState(TombsController::State::FACTION);
        c->ShowToR(true);
    }
}

}  // namespace dusk
