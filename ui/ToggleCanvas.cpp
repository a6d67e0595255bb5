/*
 * Copies the toggle's state to the canvas on its own object each tick, leaving it alone without a
 * toggle.
 */
#include "ui/ToggleCanvas.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"

namespace dusk {

void ToggleCanvas::OnCreate() { _canvas = object().GetComponent<engine::ui::Canvas>(); }

void ToggleCanvas::OnTick() {
    engine::ui::Canvas* own = _canvas.get();
    if (!Toggle || !own) return;
    // An unset parent counts as shown.
    const bool on = (!Parent || Parent->enabled()) && Toggle->isOn();
    if (own->enabled() != on) own->SetEnabled(on);
}

}  // namespace dusk
