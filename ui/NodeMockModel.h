#pragma once
// A node of the branch editor: its number, parents and icon.
#include <cstdint>
#include <vector>

#include "core/types/GeneratorType.h"
#include "core/types/RaceType.h"

namespace dusk {

struct NodeMockModel {
    int32_t index = 0;
    std::vector<int32_t> links;
    GeneratorType minion = GeneratorType::None;
    RaceType faction = RaceType::All;
};

}  // namespace dusk
