#pragma once
// A canvas shown while its toggle is on (and its parent canvas, when set, is shown).
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Canvas;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class ToggleCanvas : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Canvas> Parent;
    engine::Ref<engine::ui::Toggle> Toggle;
    engine::Ref<engine::ui::Canvas> _canvas;

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
