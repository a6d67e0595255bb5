#pragma once
// The battle scene's two screen canvases, which battle units size their own canvases by: the
// base one under the battle's UI and the top one over it. The last created is the instance.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk::engine::ui {
class Canvas;
}

namespace dusk {

class WaveCanvas : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Canvas> _base, _top;

    static WaveCanvas* Instance() { return instance->get(); }
    // The instance's canvases; null without an instance.
    static engine::ui::Canvas* Base();
    static engine::ui::Canvas* Top();

    void OnCreate() override { *instance = this; }

  private:
    static inline engine::ProcessValue<engine::Ref<WaveCanvas>> instance;
};

}  // namespace dusk
