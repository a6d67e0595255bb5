#include "ui/CanvasController.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"

namespace dusk {

void CanvasController::OnCreate() {
    if (engine::SceneObject* parent = object().parent())
        canvas = parent->GetComponentInParent<engine::ui::Canvas>(true);
}

void CanvasController::OnTick() {
    if (time > 0) time -= engine::Time::delta();
    if (engine::ui::Canvas* c = canvas.get()) c->overrideSorting = time > 0;
}

}  // namespace dusk
