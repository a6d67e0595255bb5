/*
 * Gives access to a cached target, a validity test for a given target and a way to replace the
 * cached one.
 */
#pragma once
// What holds a unit's target.
#include "core/units/ITargetable.h"

namespace dusk::battle {

class ITargetProvider {
  public:
    virtual ~ITargetProvider() = default;
    virtual ITargetable* CachedTarget() const = 0;
    virtual bool IsValid(ITargetable* target) const = 0;
    virtual bool HasValidTarget() const = 0;
    virtual void OverrideTarget(ITargetable* target) = 0;
};

}  // namespace dusk::battle
