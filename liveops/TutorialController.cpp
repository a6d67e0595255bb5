/*
 * Runs the tutorials of a scene on a timer. OnCreate gathers the tutorial views and everything
 * that can cover the screen. From then on a named routine wakes at a fixed interval, offers the
 * next playable tutorial and then looks for minion kinds the player has not seen yet. The routine
 * and the subscription to the manager's stop event both follow the object's enabled state.
 */
#include "liveops/TutorialController.h"

#include <algorithm>
#include <memory>

#include "core/settings/SettingsManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "inventory/BagObject.h"
#include "inventory/BagSlot.h"
#include "inventory/Item.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionCardObject.h"
#include "liveops/InfoCardsStepView.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialManager.h"
#include "liveops/TutorialStepViews.h"
#include "liveops/TutorialView.h"
#include "ui/Popup.h"

namespace dusk::tutorial {

namespace {

template <class T>
void HideView(const engine::Ref<T>& view) {
    if (T* v = view.get()) v->Hide(false);
}

}  // namespace

// An empty list counts as closed, and so does an entry whose object is gone. An object counts as
// open only if it is active together with its parents.
bool TutorialController::PopupClosed() const {
    return std::none_of(popups.begin(), popups.end(), [](const auto& p) {
        const engine::SceneObject* o = p.get();
        return o && o->activeInTree();
    });
}

// The tap view is the fallback for every other display model, including none at all, since
// dynamic_cast on a null pointer gives null. The result can itself be null when that view is not
// set.
TutorialStepView* TutorialController::GetTutorialStepView(const StepViewModel& model) const {
    const StepDisplayModel* d = model.Display.get();
    if (dynamic_cast<const DidozoStepDisplayModel*>(d)) return didozo.get();
    if (dynamic_cast<const RevealStepDisplayModel*>(d)) return reveal.get();
    if (dynamic_cast<const InfoCardsDisplayModel*>(d)) return infoCards.get();
    if (dynamic_cast<const ConfirmationDisplayModel*>(d)) return confirmation.get();
    return tap.get();
}

void TutorialController::OnCreate() {
    Behaviour::OnCreate();
    HideView(didozo);
    HideView(tap);
    HideView(reveal);
    HideView(infoCards);
    tutorials.clear();
    for (TutorialView* v : object().GetComponents<TutorialView>()) tutorials.emplace_back(v);
    popups.clear();
    for (Popup* p : engine::Engine::FindObjectsOfType<Popup>(true))
        popups.emplace_back(&p->object());
    // Objects listed in alsoBlocking count like popups in PopupClosed although they have no Popup
    // component.
    popups.insert(popups.end(), alsoBlocking.begin(), alsoBlocking.end());
    if (TutorialManager* m = TutorialManager::Instance()) m->firstCheckAfterStart = true;
}

void TutorialController::OnStart() {
    Behaviour::OnStart();
    StartRoutine(PeriodiclyCheck(), "PeriodiclyCheck");
}

// subscribed_ keeps the handler from being added twice. While started() is still false the routine
// is left to OnStart, so the two do not each start one.
void TutorialController::OnEnable() {
    Behaviour::OnEnable();
    if (TutorialManager* m = TutorialManager::Instance(); m && !subscribed_) {
        m->TutorialStopped.Add(this, &TutorialController::OnTutorialStopped);
        subscribed_ = true;
    }
    // Routines end with the object; a controller shown again checks again.
    if (started()) StartRoutine(PeriodiclyCheck(), "PeriodiclyCheck");
}

void TutorialController::OnDisable() {
    if (TutorialManager* m = TutorialManager::Instance(); m && subscribed_)
        m->TutorialStopped.Remove(this, &TutorialController::OnTutorialStopped);
    // Cleared even if the manager is already gone, so that the next enable subscribes afresh.
    subscribed_ = false;
    StopRoutine("PeriodiclyCheck");
    Behaviour::OnDisable();
}

void TutorialController::OnDestroy() {
    // Also saves: a tutorial left half done is played again from its first step.
    if (TutorialManager::Instance()) TutorialManager::StopTutorial();
    Behaviour::OnDestroy();
}

void TutorialController::OnTutorialStopped() {
    HideView(didozo);
    HideView(tap);
}

engine::Routine<> TutorialController::PeriodiclyCheck() {
    for (;;) {
        // The wait comes first, so nothing is offered until one full interval after the routine
        // starts.
        co_await engine::Seconds(kCheckSeconds);
        OfferTutorials();
        RevealNewMinions();
    }
}

void TutorialController::OfferTutorials() {
    std::vector<TutorialView*> ordered;
    // Views without a tutorial are dropped here because the sort and the loop below both
    // dereference it.
    for (const auto& ref : tutorials)
        if (TutorialView* v = ref.get(); v && v->viewModel.Tutorial) ordered.push_back(v);
    // The stable sort keeps views of equal order in component order: orders 2, 1, 2 become 1, then
    // the first 2, then the second.
    std::stable_sort(ordered.begin(), ordered.end(), [](TutorialView* a, TutorialView* b) {
        return a->viewModel.Tutorial->order < b->viewModel.Tutorial->order;
    });
    TutorialManager* m = TutorialManager::Instance();
    for (TutorialView* v : ordered) {
        if (m) m->firstCheckAfterStart = false;
        if (!v->CanPlay()) continue;
        // A playable tutorial with this flag off is passed over and the search goes on to the
        // next. At most one tutorial is started per check.
        if (v->viewModel.Tutorial->checkPeriodicly) {
            TutorialManager::StartTutorial(*v->viewModel.Tutorial);
            return;
        }
    }
}

// The early returns come before any kind is recorded as unlocked, so a check skipped for a running
// tutorial or open cards loses nothing: a later one finds the same minions.
void TutorialController::RevealNewMinions() {
    if (TutorialManager::TutorialInProgress()) return;
    InfoCardsStepView* cards = infoCards.get();
    if (cards && cards->object().activeInTree()) return;
    BagObject* bag = cardsBag.get();
    if (!bag || !bag->Database) return;
    std::vector<std::shared_ptr<Item>> reveal;
    // Keeps the reveal to one card per kind, even when several slots hold the same new kind.
    std::vector<GeneratorType> revealedKinds;
    for (const auto& slot : bag->SlotList()) {
        if (!slot || !slot->Item) continue;
        const auto* card =
            dynamic_cast<const MinionCardObject*>(bag->Database->GetItem(slot->Item->Index));
        if (!card) continue;
        const GeneratorType k = card->GeneratorType;
        auto& unlocked = SettingsManager::MinionsUnlocked();
        if (std::find(unlocked.begin(), unlocked.end(), k) != unlocked.end()) continue;
        // The two kinds every player starts with get no card of their own.
        if (k != GeneratorType::Zombie && k != GeneratorType::FlyingSkull &&
            std::find(revealedKinds.begin(), revealedKinds.end(), k) == revealedKinds.end()) {
            reveal.push_back(slot->Item);
            revealedKinds.push_back(k);
        }
        // Also reached for the two starting kinds, so they are recorded without a card and skipped
        // by the unlocked test next time.
        SettingsManager::AddMinionTypeUnlocked(k);
    }
    engine::SceneObject* holder = minionPreviewHolder.get();
    if (reveal.empty() || !holder || !cards) return;
    if (!holder->activeSelf()) holder->SetActive(true);
    // The callback may run after the view is gone, so it captures a Ref and looks the view up
    // again instead of keeping the raw pointer.
    engine::Ref<InfoCardsStepView> view = cards;
    cards->ShowNewMinionReveal(reveal, [view] {
        if (InfoCardsStepView* v = view.get()) v->Hide(false);
    });
}

}  // namespace dusk::tutorial
