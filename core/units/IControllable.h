#pragma once
// What a unit's controller drives in each of its components: one start with the unit's data
// record and its own targetable, then a tick every frame and every physics step.
#include <memory>

namespace dusk::battle {

class ITargetable;

template <class T>
class IControllable {
  public:
    virtual ~IControllable() = default;
    virtual void Tick(float deltaTime) = 0;
    virtual void FixedTick(float fixedDeltaTime) = 0;
    virtual void Control(std::shared_ptr<const T> dataProvider, ITargetable* self) = 0;
};

}  // namespace dusk::battle
