#pragma once
// Tells listeners when its object is switched on or off.
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace dusk {

class ActiveStateEvents : public engine::Behaviour {
  public:
    engine::Event<> OnObjectDisabled;
    engine::Event<> OnObjectEnabled;

    void OnEnable() override { OnObjectEnabled.Raise(); }
    void OnDisable() override { OnObjectDisabled.Raise(); }
};

}  // namespace dusk
