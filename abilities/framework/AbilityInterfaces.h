#pragma once
// IAbilityComponent, IEnergyGenerator, IAutoAttackComponent, ITarget, DamageData,
// AbilityAnimationEvent: the small
// interfaces through which ability components and auto attacks reach the ability system.
#include <cstdint>
#include <string>

#include "core/units/ITargetProvider.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace dusk::battle {

// Marks an ability component; the ability system gathers them.
class IAbilityComponent {
  public:
    virtual ~IAbilityComponent() = default;
};

// A source of energy: the auto attack raises EnergyGenerated once per use of its effect.
class IEnergyGenerator {
  public:
    virtual ~IEnergyGenerator() = default;
    virtual engine::Event<IEnergyGenerator*, int32_t>& EnergyGenerated() = 0;
    virtual bool InRange() const = 0;  // a valid target within reach
    virtual float Range() const = 0;   // reach in world units
};

// The auto attack: an energy source that also holds the unit's target.
class IAutoAttackComponent : public IEnergyGenerator, public ITargetProvider {};

// A queued target of a chain effect.
class ITarget {
  public:
    virtual ~ITarget() = default;
    virtual engine::Vec3 CachedPosition() = 0;
    virtual ITargetable* Target() const = 0;
    virtual bool Valid() const = 0;
};

// One critical roll of the unit's damage.
struct DamageData {
    double Amount = 0;
    bool Critical = false;
};

// An animation event as the forwarder passes it on: the handler name and its argument.
struct AbilityAnimationEvent {
    std::string function;
    engine::HandlerArg argument;
};

}  // namespace dusk::battle
