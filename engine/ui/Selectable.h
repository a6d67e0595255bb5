#pragma once
// Base of the widgets a player presses: an interactable flag (combined with the canvas groups
// above), a pressed state, and a colour tint of the target graphic per state.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/EventSystem.h"

namespace dusk::engine::ui {

class Graphic;

enum class SelectionState : uint8_t { Normal, Pressed, Disabled };

struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // default: the graphic on the same object
    ColorBlock colors;

    // Own flag, and every canvas group above allows interaction.
    bool IsInteractable() const;
    SelectionState state() const;
    bool isPressed() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    // Applies the state tint; the UI pass calls it every frame.
    virtual void ApplyState();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Shows the pressed state for a moment (programmatic presses).
    void FlashPressed(double seconds = 0.1);

  private:
    bool pointerDown_ = false;
    double pressedUntil_ = -1;
};

}  // namespace dusk::engine::ui
