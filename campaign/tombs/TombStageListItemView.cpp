#include "campaign/tombs/TombStageListItemView.h"

#include <fmt/format.h>

#include "campaign/tombs/TombsManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace dusk {

void TombStageListItemView::Redraw() {
    if (engine::ui::Label* t = Title.get()) t->text = fmt::format("Tomb {0}", model.stage);
    if (engine::ui::Button* b = button.get()) b->interactable = !model.locked;
    if (engine::SceneObject* c = cleared.get()) c->SetActive(model.cleared);
    // A cleared tomb pays as it is shown; one not payable now keeps waiting.
    if (model.justCleared && TombsManager::CollectReward(model.stage, model.reward))
        model.justCleared = false;
}

void TombStageListItemView::Pressed() {
    if (!model.locked && model.Challenge) model.Challenge();
}

void TombStageListItemView::OnCreate() {
    if (engine::ui::Button* b = button.get()) b->onClick.Add(this, &TombStageListItemView::Pressed);
}

void TombStageListItemView::OnDestroy() {
    if (engine::ui::Button* b = button.get())
        b->onClick.Remove(this, &TombStageListItemView::Pressed);
}

}  // namespace dusk
