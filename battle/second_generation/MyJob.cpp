#include "battle/second_generation/MyJob.h"

#include <limits>

namespace dusk::combat_v2 {

void MyJob::Execute() {
    if (Output.empty()) Output.resize(1);
    Output[0] = -1;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < Targets.size(); ++i) {
        const float squared = (Targets[i] - Position).SqrLength();
        // Only a strictly nearer target replaces the best: the first of equals stays.
        if (squared < best) {
            best = squared;
            Output[0] = static_cast<int32_t>(i);
        }
    }
}

}  // namespace dusk::combat_v2
