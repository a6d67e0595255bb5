#pragma once
// A button: a click (or a programmatic Submit) raises onClick while it is interactable.
#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace dusk::engine::ui {

class Button : public Selectable, public IPointerClickHandler {
  public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Presses the button from code: shows the pressed state briefly and raises onClick.
    void Submit();
};

}  // namespace dusk::engine::ui
