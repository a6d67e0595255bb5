#include "ui/MinionPreviewWindow.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/MinionPreviewController.h"

namespace dusk {

void MinionPreviewWindow::OnCreate() {
    if (!image) image = GetComponent<engine::ui::Image>();
}

// After the frame's views have picked their preview.
void MinionPreviewWindow::OnLateTick() {
    engine::ui::Image* own = image.get();
    if (!own) return;
    const MinionPreviewController* rig = MinionPreviewController::Instance();
    const engine::SceneObject* shown = rig ? rig->activePreview.get() : nullptr;
    const auto* figure = shown ? shown->GetComponent<engine::ui::Image>() : nullptr;
    if (figure) {
        own->SetSprite(figure->sprite());
        own->color = figure->color;
    }
    if (own->enabled() != (figure != nullptr)) own->SetEnabled(figure != nullptr);
}

}  // namespace dusk
