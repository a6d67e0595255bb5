#pragma once
// A unit's own health as the ability framework asks it whether the unit may act: not while its
// battle is paused or it is off the field. Casts follow the rule the unit's attack follows.
namespace dusk::battle {

class IUnitHold {
  public:
    virtual ~IUnitHold() = default;
    virtual bool Held() const = 0;
};

}  // namespace dusk::battle
