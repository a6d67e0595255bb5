#pragma once
// The layout the game's simple dialogs share, for a portrait screen: an overlay canvas, a
// dimming backdrop, and a centred window with a title, a body text and buttons stacked from
// the bottom. The window is the popup's object: it bounces, while the backdrop beside it stays
// still and is shown and hidden with it by a Background.
#include <string>

namespace dusk::engine {
class SceneObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace dusk::engine

namespace dusk {

class Background;

class DialogLayout {
  public:
    // Above the splash, which covers every scene while a transition runs.
    static constexpr int kSortingOrder = 1100;

    // Builds "<name>" (canvas) under `parent` with the children "Backdrop" and "Window";
    // returns the window, inactive, with a Background whose taps close it only when
    // `closable`. The caller adds its Popup to the window.
    static engine::SceneObject& Build(engine::SceneObject& parent, const std::string& name,
                                      const std::string& title, const std::string& body,
                                      bool closable);
    // A button "Close" in the window's upper right corner that hides the window.
    static engine::ui::Button& AddCloseButton(engine::SceneObject& window);
    // A button "<name>" in the window; row 0 is the lowest.
    static engine::ui::Button& AddButton(engine::SceneObject& window, const std::string& name,
                                         const std::string& caption, int row);
    // A centred label filling `object`.
    static engine::ui::Label& AddLabel(engine::SceneObject& object, const std::string& text,
                                       float size);
    // A centred label filling `object` that shows the term "sheet/key" in the player's language.
    static engine::ui::Label& AddTerm(engine::SceneObject& object, const std::string& sheet,
                                      const std::string& key, float size);
};

}  // namespace dusk
