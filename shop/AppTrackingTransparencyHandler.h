#pragma once
// The tracking-permission request of other platforms: the desktop asks nothing.
#include "engine/Behaviour.h"

namespace dusk {

class AppTrackingTransparencyHandler : public engine::Behaviour {
  public:
    void OnCreate() override {}
};

}  // namespace dusk
