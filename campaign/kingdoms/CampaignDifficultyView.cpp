/*
 * Arranges the difficulty entries and decides whether the picker is visible at all. A difficulty
 * change rebuilds the placeholder copy, reorders the children around the active entry and then
 * refreshes the visibility; a kingdom change refreshes the visibility only.
 */
#include "campaign/kingdoms/CampaignDifficultyView.h"

#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/CampaignDifficultySelector.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace dusk {

void CampaignDifficultyView::OnDifficultyChanged() {
    CampaignDifficultySelector* active = nullptr;
    for (const auto& ref : selectors)
        if (CampaignDifficultySelector* s = ref.get(); s && s->IsActive()) {
            active = s;
            break;
        }
    // With no active entry the previous order and placeholder stay as they are.
    if (active) {
        if (CampaignDifficultySelector* old = placeholder.get())
            engine::Engine::Destroy(old->object());
        placeholder = nullptr;
        const int number = static_cast<int>(active->difficulty);
        if (!selectorPrefab.empty()) {
            engine::SceneObject& copy =
                engine::Prefabs::Instantiate(selectorPrefab + std::to_string(number), &object());
            if (auto* s = copy.GetComponent<CampaignDifficultySelector>()) {
                // The flag keeps the copy from reporting itself active, though it carries the same
                // difficulty.
                s->PlaceHolder = true;
                s->difficulty = active->difficulty;
                placeholder = s;
            }
        }
        // The order of these moves matters, as each shifts the siblings after it. With entries 0 1
        // 2 and 1 active, the placeholder P goes in at 1 for 0 P 1 2, the active entry moves to
        // the front for 1 0 P 2, and the spacer S at 1 gives 1 S 0 P 2.
        for (const auto& ref : selectors)
            if (CampaignDifficultySelector* s = ref.get())
                s->object().SetSiblingIndex(static_cast<int>(s->difficulty));
        if (CampaignDifficultySelector* p = placeholder.get()) p->object().SetSiblingIndex(number);
        active->object().SetSiblingIndex(0);
        if (engine::SceneObject* s = spacer.get()) s->SetSiblingIndex(1);
    }
    OnSetDifficulty();
}

void CampaignDifficultyView::OnSetDifficulty() {
    engine::ui::CanvasGroup* g = group.get();
    if (!g) return;
    bool shown = false;
    if (CampaignManager::Instance() && !CampaignManager::Kingdoms().empty())
        shown = CampaignManager::DifficultyUnlocked(StageDifficulty::Hard);
    // Hidden through the group rather than by deactivating it, so it must also stop taking input
    // and blocking clicks.
    g->interactable = shown;
    g->blocksRaycasts = shown;
    g->alpha = shown ? 1.0f : 0.0f;
}

void CampaignDifficultyView::OnEnable() {
    CampaignManager::DifficultyChanged.Add(this, &CampaignDifficultyView::OnDifficultyChanged);
    CampaignManager::KingdomChanged.Add(this, &CampaignDifficultyView::OnSetDifficulty);
}

// The events report only later changes, so the first arrangement is made here.
void CampaignDifficultyView::OnStart() { OnDifficultyChanged(); }

void CampaignDifficultyView::OnDisable() {
    CampaignManager::DifficultyChanged.Remove(this, &CampaignDifficultyView::OnDifficultyChanged);
    CampaignManager::KingdomChanged.Remove(this, &CampaignDifficultyView::OnSetDifficulty);
}

}  // namespace dusk
