#pragma once
// A spawn or death effect, run as a routine.
#include "engine/Routine.h"

namespace dusk::battle {

class IEffect {
  public:
    virtual ~IEffect() = default;
    virtual engine::Routine<> Effect() = 0;
};

}  // namespace dusk::battle
