#pragma once
// The button that opens or closes the wardrobe.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine::ui {
class Button;
}

class WardrobeToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> _btn;  // its own when unset

    void OnClick();
    void OnCreate() override;
};

}  // namespace dusk
