/*
 * Fits the general defeat screen to the tombs by supplying their context, team, score keys and
 * wave figures, and adds the ways out: a retry or the tombs' stage list. Context and team are
 * fetched from TombsManager on each call and are null without it.
 */
#include "campaign/tombs/TombsDefeatView.h"

#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>

#include "battle/second_generation/WaveControllerV2.h"
#include "campaign/tombs/TombsController.h"
#include "campaign/tombs/TombsManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/ConfirmationController.h"

namespace dusk {

ITombsCombatContext* TombsDefeatView::TombContext() {
    TombsManager* m = TombsManager::Instance();
    return m ? m->context.get() : nullptr;
}

battle::IBattleContext* TombsDefeatView::LostContext() { return TombContext(); }

const BagObject* TombsDefeatView::ScoreTeam() {
    TombsManager* m = TombsManager::Instance();
    return m ? m->selectedTeam.get() : nullptr;
}

// One key per faction and tomb, so each pair keeps its own entry: Skeletal at level 3 gives the
// prefix followed by _Skeletal_3. Without a context the level is 0, below the first tomb's 1.
std::string TombsDefeatView::Key(const char* prefix) {
    const ITombsCombatContext* c = TombContext();
    if (!c) return fmt::format("{0}_{1}_{2}", prefix, "Zombie", 0);
    return fmt::format("{0}_{1}_{2}", prefix, boost::describe::enum_to_string(c->Faction(), "?"),
                       c->Tomb().Level());
}

std::string TombsDefeatView::HighScorePlayerPrefsKey() { return Key(kScoreKeyPrefix); }

std::string TombsDefeatView::HighScoreTeamPlayerPrefsKey() { return Key(kTeamKeyPrefix); }

void TombsDefeatView::NecromancerDied(battle::IBattleContext* context) {
    DefeatView::NecromancerDied(context);
    // Without a token left the retry button is hidden; the count is read at the moment of defeat.
    if (engine::ui::Button* retry = retryBtn.get())
        retry->object().SetActive(TombsManager::Tokens() > 0);
}

void TombsDefeatView::ToStageList() {
    if (TombsController* c = popup.get()) {
        // ShowToR records a step back only when it finds another state than STAGE, so FACTION is
        // set first; the controller's Back then leads to the faction picker.
        c->SetState(TombsController::State::FACTION);
        c->ShowToR(true);
    }
}

void TombsDefeatView::Back() {
    if (engine::SceneObject* v = view.get()) v->SetActive(false);
    ToStageList();
}

void TombsDefeatView::Retry() { TombsManager::Retry(); }

// Leaves only after a yes. The view is held by Ref and checked, as it may be gone when the answer
// comes.
void TombsDefeatView::ExitToR() {
    ConfirmationController::ShowQuestion(
        {.titleKey = "ExitBattle",
         .questionKey = "ExitBattle",
         .yesKey = "Yes",
         .noKey = "No",
         .answer =
             [self = engine::Ref<TombsDefeatView>(this)](bool yes) {
                 if (yes && self) self->ToStageList();
             },
         .centered = true});
}

void TombsDefeatView::OnStart() {
    DefeatView::OnStart();
    if (engine::ui::Button* b = backBtn.get()) b->onClick.Add(this, &TombsDefeatView::Back);
    if (engine::ui::Button* b = retryBtn.get()) b->onClick.Add(this, &TombsDefeatView::Retry);
}

int TombsDefeatView::CurrentWave() const { return combat_v2::WaveControllerV2::Wave(); }

double TombsDefeatView::HealthInWave() const { return combat_v2::WaveControllerV2::HealthInWave(); }

}  // namespace dusk
