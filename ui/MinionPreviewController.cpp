#include "ui/MinionPreviewController.h"

#include "engine/SceneObject.h"

namespace dusk {

void MinionPreviewController::Enable(GeneratorType type) {
    MinionPreviewController* c = Instance();
    if (!c) return;
    if (engine::SceneObject* shown = c->activePreview.get()) shown->SetActive(false);
    auto it = c->previewLookup.find(type);
    c->activePreview = it != c->previewLookup.end() ? it->second : nullptr;
    if (engine::SceneObject* next = c->activePreview.get()) next->SetActive(true);
}

void MinionPreviewController::Disable() {
    MinionPreviewController* c = Instance();
    if (!c || !c->activePreview) return;
    c->activePreview->SetActive(false);
    c->activePreview = nullptr;
}

void MinionPreviewController::OnCreate() {
    *instance = this;
    for (const MinionPreview& p : minionPreviews) previewLookup.emplace(p.Type, p.Reference);
}

// The rig stays hidden until a view shows it.
void MinionPreviewController::OnStart() { object().SetActive(false); }

// No preview stays shown while the rig is hidden.
void MinionPreviewController::OnDisable() { Disable(); }

}  // namespace dusk
