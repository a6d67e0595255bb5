#pragma once
// A canvas's sorting values, as the tutorial highlight remembers and restores them; Temporary
// marks a canvas the highlight added itself (and removes again instead of restoring).
#include <string>
#include <utility>

namespace dusk::engine::ui {
class Canvas;
}

namespace dusk::tutorial {

struct CanvasSettings {
    std::string SortingLayerName;
    bool OverrideSorting = false;
    int SortingOrder = 0;
    bool Temporary = false;

    CanvasSettings() = default;
    CanvasSettings(std::string sortingLayerName, bool overrideSorting, int sortingOrder,
                   bool temporary)
        : SortingLayerName(std::move(sortingLayerName)),
          OverrideSorting(overrideSorting),
          SortingOrder(sortingOrder),
          Temporary(temporary) {}
    bool operator==(const CanvasSettings&) const = default;

    // On the "Tutorial" layer, sorting on its own, order 0.
    static CanvasSettings Tutorial();
    // The canvas's values now, with Temporary = temp.
    static CanvasSettings Canvas(const engine::ui::Canvas& canvas, bool temp);
    // Sets the canvas's sorting flag, layer and order from these values.
    void ApplyTo(engine::ui::Canvas& canvas) const;
};

}  // namespace dusk::tutorial
