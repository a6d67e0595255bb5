/*
 * Polls the canvas's enabled flag each tick and turns its change from on to off into one event,
 * with wasCanvasEnabled holding the last seen state.
 */
#include "ui/CanvasDisabledEvent.h"

#include "engine/ui/Canvas.h"

namespace dusk {

void CanvasDisabledEvent::OnTick() {
    engine::ui::Canvas* canvas = canvasObject.get();
    if (!canvas) return;
    const bool on = canvas->enabled();
    if (!on && wasCanvasEnabled) {
        wasCanvasEnabled = false;
        onCanvasDisabled.Raise();
    } else if (on && !wasCanvasEnabled) {
        wasCanvasEnabled = true;
    }
}

}  // namespace dusk
