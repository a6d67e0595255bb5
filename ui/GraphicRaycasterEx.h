#pragma once
// A canvas's tap receiver follows the canvas on and off, so a hidden page takes no taps.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Canvas;
class GraphicRaycaster;
}  // namespace dusk::engine::ui

namespace dusk {

class GraphicRaycasterEx : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::GraphicRaycaster> _raycaster;
    engine::Ref<engine::ui::Canvas> _canvas;

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
