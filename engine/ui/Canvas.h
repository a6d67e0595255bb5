#pragma once
// A canvas draws the UI elements below it. Screen-space canvases cover the screen and draw
// over the world; world-space canvases are placed in the world and seen through a camera.
// Root canvases (and nested ones with overrideSorting) sort by sorting layer, then sorting
// order, then creation. A disabled canvas draws nothing and takes no pointer events.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/render/Rect.h"

namespace dusk::engine {
class Camera;
}

namespace dusk::engine::ui {

enum class RenderMode : uint8_t { ScreenSpace, WorldSpace };

class RectTransform;
class GraphicRaycaster;

class Canvas : public Behaviour {
  public:
    RenderMode renderMode = RenderMode::ScreenSpace;
    Ref<Camera> worldCamera;  // world-space canvases; null: the main camera
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: sort on their own
    // Sorts before its siblings when sorting values tie (set from creation order).
    uint64_t creationSeq = 0;
    GraphicRaycaster* raycaster = nullptr;  // set while one is enabled on this object

    bool isRootCanvas() const;
    // This canvas when it sorts on its own, else the one it draws with.
    Canvas* sortingCanvas();
    // Local (world) space of the canvas's elements to screen points.
    Affine2 ToScreen() const;
    RectTransform& rectTransform() const;

    int ExecutionOrder() const override { return -50; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The pointer raycaster of a canvas: while it is missing or disabled the canvas takes no taps.
class GraphicRaycaster : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

// Alpha, interactability and tap blocking for every element below it.
class CanvasGroup : public Behaviour {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void OnEnable() override;
    void OnDisable() override;
    // Whether a value changed since the last call (the UI pass asks each frame).
    bool PollChanges();
    // Enabled groups in the process (none: nothing needs to look for them).
    static int enabledCount();

  private:
    struct Seen {
        float alpha = -1;
        bool interactable = false, blocksRaycasts = false, ignoreParentGroups = false;
        bool operator==(const Seen&) const = default;
    } seen_;
};

// Clips the elements below it to its rectangle (drawing and taps): scroll viewports use it.
class RectMask : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dusk::engine::ui
