#pragma once
// A stage built for play: its waves of enemy models and its chests.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/flow/Wave.h"

namespace dusk {

struct Stage {
    int32_t index = 0;
    std::string title;
    std::vector<Wave> waves;
    std::vector<int32_t> chests;

    int32_t Index() const { return index; }
    const std::string& Title() const { return title; }
    const std::vector<Wave>& Waves() const { return waves; }
    const std::vector<int32_t>& Chests() const { return chests; }
};

}  // namespace dusk
