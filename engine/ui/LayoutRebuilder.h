#pragma once
// Runs layout: sizes are gathered bottom-up and set top-down, horizontally first, then
// vertically (so wrapped text knows its width). The UI pass lays out what changed in each
// canvas every frame; ForceRebuildLayoutImmediate does one whole subtree now.
#include <cstddef>
#include <cstdint>

namespace dusk::engine::ui {

class RectTransform;

class LayoutUtility {
  public:
    static float GetMinSize(RectTransform& rect, int axis);
    static float GetPreferredSize(RectTransform& rect, int axis);
    static float GetFlexibleSize(RectTransform& rect, int axis);
};

class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void RebuildTree(RectTransform& root);
    // The UI pass's layout of root's tree: only where `pass` found changed layout inputs (the
    // rect transforms' tracking); what it writes is noted for placement. Returns how many
    // rectangles it laid out.
    static size_t RebuildChanged(RectTransform& root, uint64_t pass);
    // Enabled layout groups and fitters; the pass skips layout when there are none.
    static int activeControllers();
    static void AddController(int delta);
};

}  // namespace dusk::engine::ui
