#pragma once
// Where on a rectangle a point is placed: its corners, edge middles and centre.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class Alignment : int32_t {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};
DUSK_ENUM(Alignment, "Alignment", TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter,
          MiddleRight, BottomLeft, BottomCenter, BottomRight)

}  // namespace dusk
