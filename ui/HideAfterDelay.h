#pragma once
// Hides its object a fixed time after each time it is shown: for banners that announce and go.
#include "engine/Behaviour.h"

namespace dusk {

class HideAfterDelay : public engine::Behaviour {
  public:
    float delay = 1.5f;  // game seconds

    void OnEnable() override;
};

}  // namespace dusk
