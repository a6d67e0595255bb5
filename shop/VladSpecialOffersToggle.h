#pragma once
// The button that opens and closes Vlad's special-offers popup.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
}

namespace dusk {

class VladSpecialOffersToggle : public engine::Behaviour {
  public:
    // The button on this object when not set.
    engine::Ref<engine::ui::Button> _btn;

    // Toggles the popup when there is one.
    void OnClick();

    void OnCreate() override;
};

}  // namespace dusk
