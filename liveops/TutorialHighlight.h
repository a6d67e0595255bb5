#pragma once
// Lifts one UI element above the tutorial's background for a tap step: the element draws on
// the "Tutorial" sorting layer with a canvas and raycaster of its own, its trigger object
// reports releases to OnTrigger, and Cleanup (also on destruction) undoes every change. What
// it holds of the element are weak handles: a part destroyed meanwhile is skipped at restore.
#include <functional>
#include <string>
#include <vector>

#include "core/util/CanvasSettings.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
class SpriteRenderer;
}  // namespace dusk::engine
namespace dusk::engine::ui {
class Canvas;
class Graphic;
class GraphicRaycaster;
class Label;
class PointerEventRelay;
struct PointerEventData;
}  // namespace dusk::engine::ui

namespace dusk::tutorial {

class TutorialHighlight : public engine::Behaviour {
  public:
    std::vector<std::string> _cachedLayer;
    std::vector<engine::Ref<engine::SpriteRenderer>> _cachedRenderers;
    CanvasSettings _cachedSettings;
    // World labels (texts drawn outside any canvas) and their sorting layers.
    std::vector<engine::Ref<engine::ui::Label>> _cachedTMP;
    std::vector<std::string> _cachedTMPLayer;
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::ui::GraphicRaycaster> _raycaster;
    bool _temporaryAddedCanvas = false;
    bool _temporaryAddedRaycaster = false;
    bool _temporaryAddedTrigger = false;
    engine::Ref<engine::ui::Graphic> _graphic;
    engine::Ref<engine::ui::PointerEventRelay> _tempTrigger;
    std::function<void()> OnTrigger;
    bool _temporaryAddedGraphic = false;

    static constexpr const char* kLayer = "Tutorial";

    // Lifts this object (undoing an earlier lift first); unless codeTriggered, a release on
    // triggerObj calls OnTrigger.
    void Highlight(engine::SceneObject& triggerObj, bool codeTriggered);
    // Undoes what Highlight did; nothing when it never ran (or already cleaned up).
    void Cleanup();
    // The release handler: calls OnTrigger when set.
    void Listener(engine::ui::PointerEventData& eventData);

    void OnDestroy() override;

  private:
    bool highlighted_ = false;
};

}  // namespace dusk::tutorial
