#pragma once
// The UI pass: lays out every canvas, places every element (rectangles, screen matrices,
// clipping, canvas-group values), answers which elements lie under a screen point, and fills
// the frame's draw list: world sprites and world-space canvases first, then the screen-space
// canvases, each set in sorting-layer and sorting-order order. Each pass compares every
// element with what the last one left and lays out, places and draws again only what
// changed (and what that moves); taps are tested against the placed rectangles.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace dusk::engine {
class DrawList;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::engine::ui {

class Canvas;
class Graphic;
class Label;

struct RaycastHit {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    Canvas* canvas = nullptr;
    Vec2 localPoint;
};

class UiSystem {
  public:
    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
    static void RegisterWorldLabel(Label& label);
    static void UnregisterWorldLabel(Label& label);

    // Layout and placement now (the pointer step and the draw step both run it): of what
    // changed since the last call, changes made in any hook included.
    static void Refresh();
    // Every tap target under the point, topmost first; canvases without an enabled raycaster,
    // elements under a canvas group that does not block taps, and clipped parts are skipped.
    static std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
    // The topmost tap target, or a hit with no object.
    static RaycastHit Raycast(Vec2 screenPoint);
    static void BuildDrawList(DrawList& list);
    // Graphics placed by the last pass.
    static size_t graphicCount();

    // What the passes did since the process started (or was reset): rectangles laid out,
    // elements placed and graphics drawn again. Each pass does only what changed since the
    // last, so a frame on an unchanged screen adds nothing.
    struct PassCounts {
        uint64_t laidOut = 0, placed = 0, drawn = 0;
    };
    static PassCounts counts();

    // Registers the draw step (once per process).
    static void EnsureInstalled();
};

}  // namespace dusk::engine::ui
