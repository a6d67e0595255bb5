#pragma once
// A unit's controller as the ability framework sees it: the side it leads. An ability system
// finds its unit's root as the nearest object holding a controller of its side.
#include "core/units/ITargetable.h"

namespace dusk::battle {

class IUnitController {
  public:
    virtual ~IUnitController() = default;
    virtual LookUpType Side() const = 0;
};

}  // namespace dusk::battle
