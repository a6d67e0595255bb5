#pragma once
// Child canvases follow their parent canvas on and off.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Canvas;
}

namespace dusk {

class ParentCanvas : public engine::Behaviour {
  public:
    // Empty at creation: every canvas below this object.
    std::vector<engine::Ref<engine::ui::Canvas>> childCanvas;
    engine::Ref<engine::ui::Canvas> canvas;

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
