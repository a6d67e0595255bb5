#pragma once
// Stand-in for a unit's ability hub until the ability system is built: the unit controllers
// ask it whether an ability has a target in reach or channels, and start it with the unit.
#include "battle/units/ControlledBehaviour.h"
#include "core/IUnit.h"

namespace dusk::battle {

class AbilitySystem : public ControlledBehaviour<enemies::IUnit> {
  public:
    bool InRange() const { return false; }
    bool IsChanneling() const { return false; }

  protected:
    void Initialize() override {}
    void Subscribe() override {}
    void UnSubscribe() override {}
};

}  // namespace dusk::battle
