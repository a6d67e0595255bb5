/*
 * Drives one entry of the difficulty picker. The entries share a static expanded flag and a static
 * event: a click changes the flag or the current difficulty and raises the event, upon which every
 * subscribed entry recomputes its colours, badge and visibility.
 */
#include "campaign/kingdoms/CampaignDifficultySelector.h"

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace dusk {

namespace {

CampaignManager* Campaign() { return CampaignManager::Instance(); }

}  // namespace

// A placeholder is not active even when its difficulty is the current one, so only the real entry
// counts.
bool CampaignDifficultySelector::IsActive() const {
    const CampaignManager* m = Campaign();
    return !PlaceHolder && m && m->CurrentDifficulty() == difficulty;
}

bool CampaignDifficultySelector::Interactable() const {
    if (PlaceHolder || !Campaign()) return false;
    if (IsActive()) return true;
    // While collapsed only the current entry can be pressed; the others need an expanded list and
    // an unlocked difficulty.
    return Selecting() && CampaignManager::DifficultyUnlocked(difficulty);
}

void CampaignDifficultySelector::_Update() {
    const bool interactable = Interactable();
    if (engine::ui::Button* b = _btn.get()) b->interactable = interactable;
    const engine::Color tint = interactable ? engine::Color::White() : inActiveColor;
    if (engine::ui::Image* i = banner.get()) i->color = tint;
    if (engine::ui::Image* i = frame.get()) i->color = tint;
    if (engine::ui::Label* l = title.get()) l->color = tint;
    if (engine::SceneObject* n = notifier.get()) {
        bool lit = false;
        // The kingdom is asked for only when one exists.
        if (Campaign() && !CampaignManager::Kingdoms().empty())
            lit = CampaignManager::Kingdom().ShouldNotify(difficulty, PlaceHolder, IsActive());
        n->SetActive(lit);
    }
}

void CampaignDifficultySelector::OnStateChanged() {
    _Update();
    object().SetActive(Selecting() || IsActive());
}

void CampaignDifficultySelector::OnClick() {
    if (!Interactable()) return;
    if (!Selecting()) {
        SetSelecting(true);
    } else {
        // Set before the event below, so that the entries judge themselves by the new difficulty.
        Campaign()->CurrentDifficulty(difficulty);
        SetSelecting(false);
    }
    StateChanged();
}

void CampaignDifficultySelector::OnCreate() {
    if (!_btn) _btn = object().GetComponent<engine::ui::Button>();
    if (engine::ui::Button* b = _btn.get())
        b->onClick.Add(this, &CampaignDifficultySelector::OnClick);
}

void CampaignDifficultySelector::OnStart() {
    OnStateChanged();
    // Subscribed until destruction rather than while enabled: an entry hidden by collapsing must
    // still hear the event that shows it again.
    StateChanged.Add(this, &CampaignDifficultySelector::OnStateChanged);
    subscribed_ = true;
    // A placeholder starts hidden; the next state change shows it if the list is expanded.
    if (PlaceHolder) object().SetActive(false);
}

void CampaignDifficultySelector::OnDestroy() {
    if (subscribed_) StateChanged.Remove(this, &CampaignDifficultySelector::OnStateChanged);
}

}  // namespace dusk
