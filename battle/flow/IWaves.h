#pragma once
// The waves a battle holds.
#include <vector>

#include "battle/flow/Wave.h"

namespace dusk::battle {

class IWaves {
  public:
    virtual ~IWaves() = default;
    virtual const std::vector<Wave>& Waves() const = 0;
};

}  // namespace dusk::battle
