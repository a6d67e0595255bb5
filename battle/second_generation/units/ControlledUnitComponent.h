#pragma once
// A part of a second-generation unit that works from the unit's context once it is handed one.
#include "battle/second_generation/units/UnitInterfaces.h"
#include "engine/Behaviour.h"

namespace dusk::combat_v2::units {

class ControlledUnitComponent : public engine::Behaviour {
  public:
    // The unit's controller, on the same object; it outlives its parts.
    IUnitContext* context = nullptr;

    void SetContext(IUnitContext* unitContext) {
        context = unitContext;
        OnContextReceived();
    }
    virtual void OnContextReceived() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void FixedTick(float fixedDeltaTime) = 0;
};

}  // namespace dusk::combat_v2::units
