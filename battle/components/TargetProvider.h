#pragma once
// The base of the target providers: a unit's one cached target, refreshed when read, within a
// range and by a test the unit sets up.
#include <cstdint>
#include <functional>
#include <optional>

#include "core/units/ITargetProvider.h"
#include "core/units/ITargetable.h"
#include "engine/Behaviour.h"

namespace dusk::battle {

class TargetProvider : public engine::Behaviour, public ITargetProvider {
  public:
    using Predicate = std::function<bool(ITargetable*)>;
    // Refreshes, then gives the cached target.
    virtual ITargetable* Target() = 0;
    virtual void Setup(float range, Predicate isValid, std::optional<uint32_t> layer,
                       std::optional<LookUpType> type) = 0;
    virtual void SetRange(float range) = 0;
};

}  // namespace dusk::battle
