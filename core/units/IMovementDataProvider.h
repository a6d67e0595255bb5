#pragma once
// What a unit's data record tells its movement.

namespace dusk::battle {

class IMovementDataProvider {
  public:
    virtual ~IMovementDataProvider() = default;
    virtual double MoveSpeed() const = 0;
};

}  // namespace dusk::battle
