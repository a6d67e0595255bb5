#pragma once
// A campaign stage: its waves.
#include <vector>

#include "battle/flow/Wave.h"

namespace dusk {

struct Stage {
    std::vector<Wave> waves;
};

}  // namespace dusk
