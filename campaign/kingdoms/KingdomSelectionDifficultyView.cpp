/*
 * Draws one difficulty of the shown kingdom as locked, open or completed. A tick does work only
 * when the view's index differs from the one last drawn; it then derives the state from the
 * kingdom's progress and applies colours, state objects and the stage number together. Disabling
 * blanks the entry and forgets the index, so the next opening draws afresh.
 */
#include "campaign/kingdoms/KingdomSelectionDifficultyView.h"

#include <exception>
#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/kingdoms/KingdomSelectionView.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace dusk {

void KingdomSelectionDifficultyView::OnCreate() {
    if (!_kingdomSelectionView)
        _kingdomSelectionView = object().GetComponentInParent<KingdomSelectionView>(true);
}

void KingdomSelectionDifficultyView::Tint(engine::Color color) {
    if (engine::ui::Label* l = Stage.get()) l->color = color;
    if (engine::ui::Label* l = Title.get()) l->color = color;
    if (engine::ui::Image* i = Icon.get()) i->color = color;
    if (engine::ui::Image* i = Frame.get()) i->color = color;
}

void KingdomSelectionDifficultyView::Show(State state) {
    // At most one of the three objects is active, since each is compared with the same state.
    if (engine::SceneObject* o = Locked.get()) o->SetActive(state == State::Locked);
    if (engine::SceneObject* o = Unlocked.get()) o->SetActive(state == State::Unlocked);
    if (engine::SceneObject* o = Completed.get()) o->SetActive(state == State::Completed);
}

void KingdomSelectionDifficultyView::OnTick() {
    const KingdomSelectionView* view = _kingdomSelectionView.get();
    if (!view || view->Index == _index || !CampaignManager::Instance()) return;
    int32_t cleared = 0;
    try {
        Kingdom& kingdom = CampaignManager::GetKingdom(view->Index);
        if (!kingdom.DifficultyUnlocked(Difficulty)) {
            _state = State::Locked;
        } else {
            cleared = kingdom.ClearedDifficultyStages(Difficulty);
            const auto size = static_cast<int32_t>(kingdom.Progress(Difficulty).progress.size());
            // With 30 stages, 29 cleared is still Unlocked and the label reads 30; at 30 cleared
            // it is Completed and the label is empty.
            _state = cleared < size ? State::Unlocked : State::Completed;
        }
    } catch (const std::exception&) {
        _state = State::Locked;  // a kingdom or difficulty not configured
    }
    // Completed is dimmed just like Locked; only an open difficulty gets the active colour.
    Tint(_state == State::Unlocked ? Active : Inactive);
    Show(_state);
    if (engine::ui::Label* s = Stage.get())
        s->text = _state == State::Unlocked ? std::to_string(cleared + 1) : std::string();
    // Failed lookups get here too, as Locked, so they are not repeated on every tick.
    _index = view->Index;
}

void KingdomSelectionDifficultyView::OnDisable() {
    // Makes the next tick redraw even if the same kingdom is shown, picking up progress made in
    // between.
    _index = -1;
    Tint(Inactive);
    if (engine::SceneObject* o = Locked.get()) o->SetActive(false);
    if (engine::SceneObject* o = Unlocked.get()) o->SetActive(false);
    if (engine::SceneObject* o = Completed.get()) o->SetActive(false);
    if (engine::ui::Label* s = Stage.get()) s->text.clear();
}

}  // namespace dusk
