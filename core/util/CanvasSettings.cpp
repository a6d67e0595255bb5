/*
 * Copies sorting values out of a canvas and writes them back.
 */
#include "core/util/CanvasSettings.h"

#include "engine/ui/Canvas.h"

namespace dusk::tutorial {

CanvasSettings CanvasSettings::Tutorial() { return {"Tutorial", true, 0, false}; }

CanvasSettings CanvasSettings::Canvas(const engine::ui::Canvas& canvas, bool temp) {
    return {canvas.sortingLayerName, canvas.overrideSorting, canvas.sortingOrder, temp};
}

// Temporary is not written to the canvas; it only travels with the saved values.
void CanvasSettings::ApplyTo(engine::ui::Canvas& canvas) const {
    canvas.overrideSorting = OverrideSorting;
    canvas.sortingLayerName = SortingLayerName;
    canvas.sortingOrder = SortingOrder;
}

}  // namespace dusk::tutorial
