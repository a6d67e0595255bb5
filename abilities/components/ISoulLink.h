#pragma once
// A soul-link source: the units that share the hits one of them takes.
#include <vector>

#include "core/units/TargetRef.h"

namespace dusk::battle {

class ISoulLink {
  public:
    virtual ~ISoulLink() = default;
    virtual const std::vector<TargetRef>& LinkedTargets() const = 0;
};

}  // namespace dusk::battle
