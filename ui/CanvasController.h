#pragma once
// Keeps the canvas of its parent drawn on top for a while: a counter that flying currency aims
// at stays above the pages until the last sprite has landed.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Canvas;
}

namespace dusk {

class CanvasController : public engine::Behaviour {
  public:
    // Seconds added to every Tick.
    float timeExtra = 0.5f;
    // Seconds of game time left on top.
    float time = 0;
    engine::Ref<engine::ui::Canvas> canvas;

    // Keeps the canvas on top for `amount` + timeExtra seconds.
    void Tick(float amount) { time = amount + timeExtra; }

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
