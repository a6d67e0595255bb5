#include "ui/ParentCanvas.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace dusk {

void ParentCanvas::OnCreate() {
    canvas = object().GetComponent<engine::ui::Canvas>();
    if (!childCanvas.empty()) return;
    for (engine::ui::Canvas* c : object().GetComponentsInChildren<engine::ui::Canvas>(true))
        if (c != canvas.get()) childCanvas.emplace_back(c);
}

void ParentCanvas::OnTick() {
    engine::ui::Canvas* own = canvas.get();
    if (!own) return;
    for (const auto& c : childCanvas)
        if (c && c->enabled() != own->enabled()) c->SetEnabled(own->enabled());
}

}  // namespace dusk
