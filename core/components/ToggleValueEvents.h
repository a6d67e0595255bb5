#pragma once
// Splits a toggle's change into "on" and "off" events.
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace dusk {

class ToggleValueEvents : public engine::Behaviour {
  public:
    engine::Event<bool> OnValueChanged;
    engine::Event<> OnToggleOn;
    engine::Event<> OnToggleOff;

    void ValueChanged(bool value) {
        OnValueChanged.Raise(value);
        if (value)
            OnToggleOn.Raise();
        else
            OnToggleOff.Raise();
    }
};

}  // namespace dusk
