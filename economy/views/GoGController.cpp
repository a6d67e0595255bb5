/*
 * Routes talent changes and popup requests to the views of the grimoire page. The live controller
 * registers itself in Instance when created, so the static ShowPopup works without a reference to
 * it. Changes arrive through TalentManager's event, subscribed from OnStart to OnDestroy, and go
 * first to an open popup and then to the branch they belong to. The tick only settles whether the
 * currency holder is visible.
 */
#include "economy/views/GoGController.h"

#include "economy/TalentManager.h"
#include "economy/views/NodeBranchView.h"
#include "economy/views/NodePopupView.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace dusk {

engine::ProcessValue<engine::Ref<GoGController>> GoGController::Instance;

void GoGController::ShowPopup(RaceType branchFaction, int nodeIndex) {
    GoGController* c = Instance->get();
    // With no live controller or no popup wired the request is dropped silently.
    if (!c || !c->popup) return;
    auto node = TalentManager::NodeDTO(branchFaction, nodeIndex);
    if (!node) {
        engine::Log::Error("Couldn't find node");
        return;
    }
    // The model goes in before Show, so the popup does not open on the talent it held last.
    c->popup->SetModel({branchFaction, node->Config, node->Progress});
    c->popup->Show();
}

// Null for a race without a branch and for a branch that is not wired, so callers must check the
// result.
NodeBranchView* GoGController::BranchView(RaceType faction) const {
    switch (faction) {
        case RaceType::Necromancer:
            return necroBranchView.get();
        case RaceType::Zombie:
            return zombieBranchView.get();
        case RaceType::Skeletal:
            return skeletonBranchView.get();
        case RaceType::Ethereal:
            return etherealBranchView.get();
        case RaceType::Vampiric:
            return vampiricBranchView.get();
        default:
            return nullptr;
    }
}

void GoGController::NodeChanged(const NodeEventArgs& args) {
    if (popup && popup->isActive()) {
        // The popup holds a copy of the progress: take the bought tier over.
        if (popup->model.branchFaction == args.branchFaction &&
            popup->model.config.index == args.config.index)
            popup->model.progress = args.progress;
        // Runs for a change to any talent, not just the one on display; only the progress copy
        // depends on the match.
        popup->OnModelChanged();
    }
    if (NodeBranchView* view = BranchView(args.branchFaction)) view->OnNodeUpdated(args);
}

void GoGController::OnCreate() { *Instance = this; }

void GoGController::OnStart() {
    if (ScrollRect) {
        ScrollRect->SetVerticalNormalizedPosition(0.5f);
        ScrollRect->SetHorizontalNormalizedPosition(0.5f);
    }
    TalentManager::NodeChanged.Add(this, &GoGController::NodeChanged);
    if (popup) popup->object().SetActive(false);
}

void GoGController::OnTick() {
    if (!skilltreeCurrencyHolder) return;
    const bool shown = skillTreeCanvas && skillTreeCanvas->enabled() && necromancerToggle &&
                       necromancerToggle->isOn();
    // Switches the holder only when its state differs, not on every tick.
    if (skilltreeCurrencyHolder->activeSelf() != shown) skilltreeCurrencyHolder->SetActive(shown);
}

void GoGController::OnDestroy() {
    TalentManager::NodeChanged.Remove(this, &GoGController::NodeChanged);
    // Clears the slot only if it still holds this controller: one created before this one went
    // away keeps its registration.
    if (Instance->get() == this) *Instance = nullptr;
}

}  // namespace dusk
