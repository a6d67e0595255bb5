#include "ui/GraphicRaycasterEx.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace dusk {

void GraphicRaycasterEx::OnCreate() {
    _raycaster = object().GetComponent<engine::ui::GraphicRaycaster>();
    _canvas = object().GetComponent<engine::ui::Canvas>();
}

void GraphicRaycasterEx::OnTick() {
    if (!_raycaster || !_canvas) return;
    if (_raycaster->enabled() != _canvas->enabled()) _raycaster->SetEnabled(_canvas->enabled());
}

}  // namespace dusk
