#pragma once
// The connecting view's animated dots: one, three and five dots in turn, each for UpdateDelay
// seconds, while the view is shown.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class LoginConnectView : public engine::Behaviour {
  public:
    float UpdateDelay = 3;
    engine::Ref<engine::ui::Label> LoadingDots;
    bool _animate = false;
    int8_t index = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine<> Dots();
};

}  // namespace dusk
