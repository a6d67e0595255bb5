#pragma once
// Runs layout: sizes are gathered bottom-up and set top-down, horizontally first, then
// vertically (so wrapped text knows its width). The UI pass lays out every canvas each
// frame; ForceRebuildLayoutImmediate does one subtree now.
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
    // Enabled layout groups and fitters; the pass skips layout when there are none.
    static int activeControllers();
    static void AddController(int delta);
};

}  // namespace dusk::engine::ui
