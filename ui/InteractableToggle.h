#pragma once
// Shows a toggle's interactability on its icon: white while it can be used, black otherwise.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Image;
class Toggle;
}  // namespace dusk::engine::ui

namespace dusk {

class InteractableToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Toggle> toggle;

    void OnCreate() override;
    void OnTick() override;
};

}  // namespace dusk
