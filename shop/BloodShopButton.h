#pragma once
// A blood pack's buy button: takes taps only while no restore is running and its background
// (the store's wait overlay) is off, so one purchase cannot start over another.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
}

namespace dusk {

class BloodShopButton : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> Background;

    void OnCreate() override;
    void OnTick() override;

  private:
    engine::Ref<engine::ui::Button> button;
};

}  // namespace dusk
