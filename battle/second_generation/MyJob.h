#pragma once
// A nearest-point search as one value: the index of the first of Targets nearest to Position
// (3D distance) goes to Output[0], -1 without targets. No battle part runs it.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace dusk::combat_v2 {

struct MyJob {
    std::vector<engine::Vec3> Targets;
    engine::Vec3 Position;
    std::vector<int32_t> Output;  // given one element when empty

    void Execute();
};

}  // namespace dusk::combat_v2
