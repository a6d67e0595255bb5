#pragma once
// Raises onCanvasDisabled once each time the canvas is switched off (also in the first frame
// when it starts off).
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Canvas;
}

namespace dusk {

class CanvasDisabledEvent : public engine::Behaviour {
  public:
    bool wasCanvasEnabled = true;
    engine::Ref<engine::ui::Canvas> canvasObject;
    engine::Event<> onCanvasDisabled;

    void OnTick() override;
};

}  // namespace dusk
