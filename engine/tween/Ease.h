#pragma once
// Easing curves by their usual names. NotSet runs as linear.
#include <cstdint>

namespace dusk::engine {

enum class Ease : uint8_t {
    NotSet,
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Spring,
};

// t in [0, 1] to eased progress (0 at 0, 1 at 1; back, elastic and spring overshoot).
float Evaluate(Ease ease, float t);

}  // namespace dusk::engine
